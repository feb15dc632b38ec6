/*
 * Replaces the block's own names in Oracle SQL by named parameters. compile() walks the tokens
 * once; referenceAt() decides whether a reference starts at the current position, and whatever it
 * declines is copied as written. Names are resolved against the scopes as they stand at the time
 * of the call, so a fragment has to be compiled while the declarations it uses are still in scope.
 * compileCondition() and compileValues() wrap expressions in a SELECT and go through compile()
 * too.
 */
#include "FragmentCompiler.h"

#include "../dialect/SqlTokenizer.h"
#include "BlockErrors.h"

#include <algorithm>
#include <optional>

namespace db::block {

using dialect::Token;
using dialect::TokenKind;

namespace {

// Searches strictly after index and gives -1 at the end, which isSymbolAt() and isNameAt() accept
// as no match.
int nextSignificant(const QVector<Token> &tokens, int index)
{
    for (int i = index + 1; i < tokens.size(); ++i)
        if (!tokens[i].isTrivia())
            return i;
    return -1;
}

int previousSignificant(const QVector<Token> &tokens, int index)
{
    for (int i = index - 1; i >= 0; --i)
        if (!tokens[i].isTrivia())
            return i;
    return -1;
}

bool isSymbolAt(const QVector<Token> &tokens, int index, const char *symbol)
{
    return index >= 0 && tokens[index].isSymbol(QLatin1String(symbol));
}

bool isNameAt(const QVector<Token> &tokens, int index)
{
    return index >= 0 && (tokens[index].is(TokenKind::Identifier) || tokens[index].is(TokenKind::QuotedIdentifier));
}

// Lower-case, like the column keys FragmentRunner::fetchAll() builds, so rec.NOME and rec."Nome"
// both look up nome.
QString nameText(const Token &token)
{
    if (token.is(TokenKind::QuotedIdentifier))
        return token.text.mid(1, token.text.size() - 2).toLower();
    return token.text.toLower();
}

// A reference found at a token: what it is and the index just past its last token.
struct Match {
    Reference reference;
    int end = -1;
};

// SQL%ROWCOUNT, the "%" being at `percent`.
Match rowCountAt(const QVector<Token> &tokens, int percent)
{
    const int attribute = nextSignificant(tokens, percent);
    // ROWCOUNT is the one attribute handled; SQL%FOUND, for example, is reported as unsupported.
    if (attribute < 0 || !tokens[attribute].isWord(QLatin1String("ROWCOUNT")))
        unsupported(QStringLiteral("SQL%") + (attribute < 0 ? QString() : tokens[attribute].text.toUpper()));
    return Match{Reference{Reference::Kind::RowCount}, attribute + 1};
}

std::optional<Match> referenceAt(const QVector<Token> &tokens, int index, const BlockScopes &scopes)
{
    const Token &token = tokens[index];
    if (token.is(TokenKind::Parameter))
        return Match{Reference{Reference::Kind::BlockParameter, token.text.mid(1)}, index + 1};
    // A name after a dot belongs to a table, schema or record, never to the block.
    if (!token.is(TokenKind::Identifier) || isSymbolAt(tokens, previousSignificant(tokens, index), "."))
        return std::nullopt;
    const int next = nextSignificant(tokens, index);
    if (token.isWord(QLatin1String("SQL")) && isSymbolAt(tokens, next, "%"))
        return rowCountAt(tokens, next);
    const int record = scopes.recordSlot(token.text);
    // A loop record counts only with a field after it; alone, its name goes on to the variable
    // lookup.
    if (record >= 0 && isSymbolAt(tokens, next, ".") && isNameAt(tokens, nextSignificant(tokens, next))) {
        const int field = nextSignificant(tokens, next);
        return Match{Reference{Reference::Kind::RecordField, {}, record, nameText(tokens[field])}, field + 1};
    }
    const int variable = scopes.variableSlot(token.text);
    // Followed by a dot the name is a qualifier, and followed by a parenthesis a function call, so
    // neither becomes a value.
    if (variable >= 0 && !isSymbolAt(tokens, next, ".") && !isSymbolAt(tokens, next, "("))
        return Match{Reference{Reference::Kind::Variable, {}, variable}, index + 1};
    return std::nullopt;
}

} // namespace

FragmentCompiler::FragmentCompiler(const BlockScopes &scopes, QStringList blockParameters)
    : scopes_(scopes), blockParameters_(std::move(blockParameters))
{
}

QString FragmentCompiler::newParameterName()
{
    QString name;
    // The counter belongs to the compiler, so numbers are not reused between fragments. If the
    // block binds :BLOCK_VALUE_1, the first name handed out is block_value_2.
    do
        name = QStringLiteral("block_value_%1").arg(++generated_);
    while (blockParameters_.contains(name, Qt::CaseInsensitive));
    return name;
}

SqlFragment FragmentCompiler::compile(const QString &oracleSql)
{
    const QVector<Token> tokens = dialect::tokenize(oracleSql);
    SqlFragment fragment;
    QHash<QString, QString> generatedByKey;
    for (int i = 0; i < tokens.size();) {
        std::optional<Match> match = referenceAt(tokens, i, scopes_);
        if (!match) {
            fragment.sql += tokens[i++].text;
            continue;
        }
        Reference &reference = match->reference;
        if (reference.kind != Reference::Kind::BlockParameter) {
            // Uses of the same variable or field share one parameter: v_a + rec.x * v_a becomes
            // :block_value_1 + :block_value_2 * :block_value_1 with two references.
            const QString key = QStringLiteral("%1/%2/%3").arg(int(reference.kind)).arg(reference.slot).arg(reference.field);
            QString &generated = generatedByKey[key];
            if (generated.isEmpty())
                generated = newParameterName();
            reference.parameter = generated;
        }
        fragment.sql += QLatin1Char(':') + reference.parameter;
        // A parameter repeated in the SQL is listed once, ignoring case, so :id and :ID give one
        // binding.
        const bool known = std::any_of(fragment.references.cbegin(), fragment.references.cend(), [&](const Reference &r) {
            return r.parameter.compare(reference.parameter, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            fragment.references.append(reference);
        i = match->end;
    }
    return fragment;
}

SqlFragment FragmentCompiler::compileCondition(const QString &condition)
{
    return compile(QStringLiteral("SELECT CASE WHEN (%1) THEN 1 ELSE 0 END FROM dual").arg(condition));
}

ValueList FragmentCompiler::compileValues(const QStringList &expressions)
{
    ValueList values;
    QStringList computed;
    for (const QString &expression : expressions) {
        ValueList::Item item;
        // Compiled alone just to see whether it is a bare reference. For v_a and v_b + 1, v_a is
        // direct as block_value_1, the trial of v_b + 1 spends block_value_2, and the final SELECT
        // uses block_value_3 for its column 0.
        const SqlFragment alone = compile(expression);
        if (alone.references.size() == 1 && alone.sql.trimmed() == QLatin1Char(':') + alone.references[0].parameter) {
            item.direct = alone.references[0];
        } else {
            item.column = int(computed.size());
            computed << expression;
        }
        values.items.append(item);
    }
    if (!computed.isEmpty())
        values.select = compile(QStringLiteral("SELECT %1 FROM dual").arg(computed.join(QStringLiteral(", "))));
    return values;
}

} // namespace db::block

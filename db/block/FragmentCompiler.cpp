#include "FragmentCompiler.h"

#include "../DbError.h"
#include "../dialect/SqlTokenizer.h"

#include <algorithm>
#include <optional>

namespace db::block {

using dialect::Token;
using dialect::TokenKind;

namespace {

int nextSignificant(const QVector<Token> &tokens, int index)
{
    for (int i = index + 1; i < tokens.size(); ++i)
        if (!tokens[i].isTrivia())
            return i;
    return -1;
}

bool isSymbolAt(const QVector<Token> &tokens, int index, QLatin1String symbol)
{
    return index >= 0 && tokens[index].isSymbol(symbol);
}

bool isNameAt(const QVector<Token> &tokens, int index)
{
    return index >= 0 && (tokens[index].is(TokenKind::Identifier) || tokens[index].is(TokenKind::QuotedIdentifier));
}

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

} // namespace

FragmentCompiler::FragmentCompiler(const BlockScopes &scopes, QStringList blockParameters)
    : scopes_(scopes), blockParameters_(std::move(blockParameters))
{
}

QString FragmentCompiler::newParameterName()
{
    QString name;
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
    bool afterDot = false;

    const auto matchAt = [&](int i) -> std::optional<Match> {
        const Token &token = tokens[i];
        if (token.is(TokenKind::Parameter))
            return Match{Reference{Reference::Kind::BlockParameter, token.text.mid(1)}, i + 1};
        if (!token.is(TokenKind::Identifier) || afterDot)
            return std::nullopt;
        const int next = nextSignificant(tokens, i);
        if (token.isWord(QLatin1String("SQL")) && isSymbolAt(tokens, next, QLatin1String("%"))) {
            const int attribute = nextSignificant(tokens, next);
            if (attribute < 0 || !tokens[attribute].isWord(QLatin1String("ROWCOUNT")))
                throw DbError(QStringLiteral("Unsupported PL/SQL construct: SQL%%1")
                                  .arg(attribute < 0 ? QString() : tokens[attribute].text.toUpper()));
            return Match{Reference{Reference::Kind::RowCount}, attribute + 1};
        }
        if (const int record = scopes_.recordSlot(token.text); record >= 0 && isSymbolAt(tokens, next, QLatin1String("."))) {
            const int field = nextSignificant(tokens, next);
            if (isNameAt(tokens, field))
                return Match{Reference{Reference::Kind::RecordField, {}, record, nameText(tokens[field])}, field + 1};
        }
        const int variable = scopes_.variableSlot(token.text);
        if (variable >= 0 && !isSymbolAt(tokens, next, QLatin1String(".")) && !isSymbolAt(tokens, next, QLatin1String("(")))
            return Match{Reference{Reference::Kind::Variable, {}, variable}, i + 1};
        return std::nullopt;
    };

    for (int i = 0; i < tokens.size();) {
        std::optional<Match> match = matchAt(i);
        if (!tokens[i].isTrivia())
            afterDot = tokens[i].isSymbol(QLatin1String("."));
        if (!match) {
            fragment.sql += tokens[i++].text;
            continue;
        }
        Reference &reference = match->reference;
        if (reference.kind != Reference::Kind::BlockParameter) {
            const QString key = QStringLiteral("%1/%2/%3").arg(int(reference.kind)).arg(reference.slot).arg(reference.field);
            QString &generated = generatedByKey[key];
            if (generated.isEmpty())
                generated = newParameterName();
            reference.parameter = generated;
        }
        fragment.sql += QLatin1Char(':') + reference.parameter;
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

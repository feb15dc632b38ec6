/*
 * Translates Oracle names, pseudo-columns and function calls into those of the target database in
 * one left-to-right pass over the tokens. At each identifier rewriteWord() tries the rewriters in
 * a fixed order and the first that answers wins; its Replacement says what to write and how many
 * tokens it covers. Rewrites that reach into a call's arguments leave texts in a shared table of
 * substitutes, which the main loop consults when it gets to those tokens. A separate entry point
 * converts names that are already quoted with their schema for PostgreSQL.
 */
#include "NameRewriter.h"

#include "../DbError.h"
#include "../SqlLiteral.h"
#include "TokenNavigation.h"

#include <QHash>
#include <optional>

namespace db::dialect {

namespace {

// The text stands for the tokens from the current one up to and including `last`. Tokens after
// `last` are still visited by the main loop, so a rewriter that replaces only a function's name
// leaves its arguments to be rewritten in turn.
struct Replacement {
    QString text;
    int last; // last token replaced
};

// The range check lets callers pass on the result of a token search directly, even when it ran off
// either end of the statement.
bool isSymbolAt(const QVector<Token> &tokens, int index, QLatin1String symbol)
{
    return index >= 0 && index < tokens.size() && tokens[index].isSymbol(symbol);
}

bool isWordAt(const QVector<Token> &tokens, int index, QLatin1String word)
{
    return index >= 0 && index < tokens.size() && tokens[index].isWord(word);
}

bool isNamePart(const Token &token)
{
    return token.is(TokenKind::Identifier) || token.is(TokenKind::QuotedIdentifier);
}

// Quoted and plain names are both lower-cased, so they meet in lookups whatever their spelling. A
// quoted name loses its outer quotes and its doubled inner ones: "A""B" becomes a"b.
QString partName(const Token &token)
{
    if (!token.is(TokenKind::QuotedIdentifier))
        return token.text.toLower();
    return token.text.mid(1, token.text.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\"")).toLower();
}

// Doubles the inner quotes again, the reverse of what partName() does.
QString quotedName(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// A table or function of a host schema, "schema.name" or "schema.package.routine": one quoted name on SQLite,
// which has no schemas; the schema and its object on PostgreSQL, a package routine named "package.routine",
// and a session's private table among its temporary tables.
QString hostObjectName(const QString &dottedName, Target target, const HostNames &host)
{
    if (target == Target::Sqlite)
        return quotedName(dottedName);
    // This comes before the split at the dot because a session table keeps its full dotted name:
    // app.work becomes pg_temp."app.work".
    if (host.isSessionTable(dottedName))
        return QStringLiteral("pg_temp.") + quotedName(dottedName);
    // Only the first dot separates the schema. "app.pkg_x.run" gives app."pkg_x.run", quoted so
    // that the second dot stays part of the name, while "app.orders" needs no quotes.
    const qsizetype dot = dottedName.indexOf(QLatin1Char('.'));
    const QString object = dottedName.mid(dot + 1);
    return dottedName.left(dot) + QLatin1Char('.') + (object.contains(QLatin1Char('.')) ? quotedName(object) : object);
}

bool isHostSchema(const Token &token, const HostNames &host)
{
    return token.is(TokenKind::Identifier) && host.isSchema(token.text);
}

// Indexes of the parts of the dotted name starting at `first`.
QVector<int> dottedParts(const QVector<Token> &tokens, int first)
{
    // Spaces around the dots are allowed. The list has at least the first token, and a dot with no
    // name after it, as in "t.*", ends the name before the dot.
    QVector<int> parts{first};
    for (;;) {
        const int dot = nextSignificant(tokens, parts.last() + 1);
        const int part = nextSignificant(tokens, dot + 1);
        if (!isSymbolAt(tokens, dot, QLatin1String(".")) || part >= tokens.size() || !isNamePart(tokens[part]))
            return parts;
        parts << part;
    }
}

QString joinedName(const QVector<Token> &tokens, const QVector<int> &parts, int count)
{
    // `count` must not exceed the number of parts. The result is lower-case, the form used for
    // function lookups and sequence names.
    QStringList names;
    for (int k = 0; k < count; ++k)
        names << partName(tokens[parts[k]]);
    return names.join(QLatin1Char('.'));
}

// Keeps Oracle's column name for a pseudo-column that stands alone in a select list.
QString withOracleColumnName(const QVector<Token> &tokens, int first, int last, const QString &call,
                             const QString &columnName)
{
    // A result column would otherwise be named after the rewritten call. Within a larger
    // expression an alias would be a syntax error, so there the call stands alone.
    if (!isWholeSelectItem(tokens, first, last))
        return call;
    return call + QStringLiteral(" AS ") + quotedName(columnName);
}

std::optional<Replacement> sequenceCall(const QVector<Token> &tokens, const QVector<int> &parts)
{
    // The last part is the pseudo-column and the ones before it name the sequence, so two are the
    // minimum. "app.seq.NEXTVAL" calls oracle_nextval with the text app.seq, and as a whole select
    // item it is also given the column name "NEXTVAL".
    if (parts.size() < 2)
        return std::nullopt;
    const Token &last = tokens[parts.last()];
    const bool next = last.isWord(QLatin1String("NEXTVAL"));
    if (!next && !last.isWord(QLatin1String("CURRVAL")))
        return std::nullopt;
    const QString call = QStringLiteral("%1(%2)").arg(next ? QStringLiteral("oracle_nextval")
                                                           : QStringLiteral("oracle_currval"),
                                                      quotedLiteral(joinedName(tokens, parts, int(parts.size()) - 1)));
    return Replacement{withOracleColumnName(tokens, parts.first(), parts.last(), call, last.text.toUpper()),
                       parts.last()};
}

// "schema.package.routine" that the connection does not know: called with arguments or inside a package
// (the host's packages are named PKG_...). Any other three-part name is schema.table.column.
bool isPackageRoutine(const QVector<Token> &tokens, const QVector<int> &parts)
{
    // The size test has to come first, since the other two read the second and third parts.
    return parts.size() >= 3
           && (isSymbolAt(tokens, nextSignificant(tokens, parts[2] + 1), QLatin1String("("))
               || partName(tokens[parts[1]]).startsWith(QLatin1String("pkg_")));
}

std::optional<Replacement> schemaQualifiedName(const QVector<Token> &tokens, int index, const HostNames &host,
                                               const FunctionLookup &isFunction, Target target)
{
    if (!isHostSchema(tokens[index], host))
        return std::nullopt;
    const QVector<int> parts = dottedParts(tokens, index);
    if (parts.size() < 2)
        return std::nullopt;
    // Sequences are tried before functions and tables; otherwise "app.seq.NEXTVAL" would end up as
    // a column of a table app.seq.
    if (auto sequence = sequenceCall(tokens, parts))
        return sequence;
    // Goes from the longest name to the shortest, so "app.pkg_x.run" is looked up in full before
    // "app.pkg_x" is considered.
    for (int count = int(parts.size()); count >= 2; --count) {
        const QString name = joinedName(tokens, parts, count);
        if (!isFunction(name))
            continue;
        const int last = parts[count - 1];
        // Oracle lets a function without arguments be called by its bare name, so the parentheses
        // are added here. Where they are already written, they lie after `last` and are copied by
        // the main loop.
        const bool hasArguments = isSymbolAt(tokens, nextSignificant(tokens, last + 1), QLatin1String("("));
        return Replacement{hostObjectName(name, target, host) + (hasArguments ? QString() : QStringLiteral("()")), last};
    }
    if (isPackageRoutine(tokens, parts))
        throw DbError(QStringLiteral("Unknown function %1").arg(joinedName(tokens, parts, 3).toUpper()));
    // Takes the first two parts as the table and leaves the rest in place: on SQLite
    // "app.orders.id" becomes "app.orders".id, with the column copied unchanged.
    return Replacement{hostObjectName(joinedName(tokens, parts, 2), target, host), parts[1]};
}

std::optional<Replacement> tableFunction(const QVector<Token> &tokens, int index)
{
    if (!tokens[index].isWord(QLatin1String("TABLE")))
        return std::nullopt;
    // TABLE without a parenthesis is not this construct and is left to the other rewriters.
    const int open = nextSignificant(tokens, index + 1);
    if (!isSymbolAt(tokens, open, QLatin1String("(")))
        return std::nullopt;
    const int close = closingParenthesis(tokens, open);
    const int first = nextSignificant(tokens, open + 1);
    if (first >= close || !isNamePart(tokens[first]))
        throw DbError(QStringLiteral("TABLE() is supported over a host table function name only"));
    const QVector<int> parts = dottedParts(tokens, first);
    int after = nextSignificant(tokens, parts.last() + 1);
    // Accepts an empty argument list, so TABLE(app.f) and TABLE(app.f()) give the same result.
    // `after` then has to stand on the closing parenthesis of TABLE; anything else there is an
    // argument or further expression and is refused.
    if (isSymbolAt(tokens, after, QLatin1String("(")) && isSymbolAt(tokens, nextSignificant(tokens, after + 1),
                                                                     QLatin1String(")")))
        after = nextSignificant(tokens, nextSignificant(tokens, after + 1) + 1);
    if (after != close)
        throw DbError(QStringLiteral("TABLE() over a function with arguments is not supported"));
    // The replacement runs to the closing parenthesis, so the function is read like a table with
    // the quoted name "app.f".
    return Replacement{quotedName(joinedName(tokens, parts, int(parts.size()))), close};
}

std::optional<Replacement> pseudoColumn(const QVector<Token> &tokens, int index)
{
    static const QHash<QString, QString> calls = {{QStringLiteral("SYSDATE"), QStringLiteral("oracle_sysdate()")},
                                                  {QStringLiteral("USER"), QStringLiteral("oracle_user()")}};
    const QString word = tokens[index].text.toUpper();
    const auto call = calls.constFind(word);
    if (call == calls.constEnd())
        return std::nullopt;
    const int next = nextSignificant(tokens, index + 1);
    // A parenthesis means a function of that name, a dot means a table or alias, and a preceding
    // AS means a column alias; none of these is the pseudo-column.
    if (isSymbolAt(tokens, next, QLatin1String("(")) || isSymbolAt(tokens, next, QLatin1String("."))
        || isWordAt(tokens, previousSignificant(tokens, index - 1), QLatin1String("AS")))
        return std::nullopt;
    return Replacement{withOracleColumnName(tokens, index, index, *call, word), index};
}

std::optional<Replacement> builtinFunction(const QVector<Token> &tokens, int index, Target target)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("nvl"), QStringLiteral("oracle_nvl")},
        {QStringLiteral("nvl2"), QStringLiteral("oracle_nvl2")},
        {QStringLiteral("decode"), QStringLiteral("oracle_decode")},
        {QStringLiteral("to_char"), QStringLiteral("oracle_to_char")},
        {QStringLiteral("to_date"), QStringLiteral("oracle_to_date")},
        {QStringLiteral("to_number"), QStringLiteral("oracle_to_number")},
        {QStringLiteral("trunc"), QStringLiteral("oracle_trunc")},
        {QStringLiteral("upper"), QStringLiteral("oracle_upper")},
        {QStringLiteral("lower"), QStringLiteral("oracle_lower")},
        {QStringLiteral("substr"), QStringLiteral("oracle_substr")},
        {QStringLiteral("lpad"), QStringLiteral("oracle_lpad")},
        {QStringLiteral("rpad"), QStringLiteral("oracle_rpad")},
        {QStringLiteral("greatest"), QStringLiteral("max")},
        {QStringLiteral("least"), QStringLiteral("min")}};
    const QString word = tokens[index].text.toLower();
    const auto name = names.constFind(word);
    // The parenthesis is required so that a column called, say, trunc keeps its name. Just the
    // name token is replaced, and calls nested in the arguments are rewritten when the main loop
    // reaches them.
    if (name == names.constEnd() || !isSymbolAt(tokens, nextSignificant(tokens, index + 1), QLatin1String("(")))
        return std::nullopt;
    // PostgreSQL has GREATEST and LEAST itself, and its max and min are aggregates, unlike
    // SQLite's forms with several arguments.
    if (target == Target::Postgres && (word == QLatin1String("greatest") || word == QLatin1String("least")))
        return std::nullopt;
    return Replacement{*name, index};
}

// Token indexes of the commas that separate the arguments of the call whose "(" is at `open`.
QVector<int> argumentCommas(const QVector<Token> &tokens, int open, int close)
{
    // Both parenthesis indexes are left out of the scan, so depth 0 is the call's own level: for
    // NVL(f(a, b), c) only the comma before c is returned.
    QVector<int> commas;
    int depth = 0;
    for (int i = open + 1; i < close; ++i) {
        if (tokens[i].isSymbol(QLatin1String("(")))
            ++depth;
        else if (tokens[i].isSymbol(QLatin1String(")")))
            --depth;
        else if (depth == 0 && tokens[i].isSymbol(QLatin1String(",")))
            commas << i;
    }
    return commas;
}

// A text literal that SQLite compares with any value exactly as Oracle's DECODE compares it as text: not
// empty (Oracle's NULL) and no number in any spelling (a column of numbers would convert it).
bool isPlainTextLiteral(const QVector<Token> &tokens, int first, int last)
{
    // The length counts the two quotes, so 2 or less is the empty literal. It is NULL to Oracle,
    // and "CASE a WHEN" never matches a NULL.
    if (first != last || !tokens[first].is(TokenKind::String) || tokens[first].text.size() <= 2)
        return false;
    // Blanks are trimmed before the number test, so ' 10 ' is refused like '10' and '1e3'.
    // Literals with a doubled quote are refused as well.
    const QString text = tokens[first].text.mid(1, tokens[first].text.size() - 2).trimmed();
    bool number = false;
    text.toDouble(&number);
    return !number && !text.isEmpty() && !text.contains(QLatin1Char('\''));
}

// NVL(a, b) and DECODE over text literals become SQLite's own expressions, which run without a call into
// the plug-in per row: NVL as coalesce(nullif(a, ''), b), since Oracle's empty text is NULL, and DECODE as
// CASE a WHEN ... END. `substitutes` receives the texts that replace the call's commas and parenthesis.
std::optional<Replacement> nativeChoice(const QVector<Token> &tokens, int index, QHash<int, QString> &substitutes)
{
    const bool nvl = tokens[index].isWord(QLatin1String("NVL"));
    if (!nvl && !tokens[index].isWord(QLatin1String("DECODE")))
        return std::nullopt;
    const int open = nextSignificant(tokens, index + 1);
    if (!isSymbolAt(tokens, open, QLatin1String("(")))
        return std::nullopt;
    const int close = closingParenthesis(tokens, open);
    // An unclosed call is left as it is, since there is no closing token to attach a substitute
    // to.
    if (close >= tokens.size())
        return std::nullopt;
    const QVector<int> commas = argumentCommas(tokens, open, close);
    if (nvl) {
        if (commas.size() != 1)
            return std::nullopt;
        // NVL(a, b) is put together piece by piece: the name becomes "coalesce(nullif", the old
        // parenthesis and a are copied, the comma becomes ",'')," and b with the closing
        // parenthesis follows, giving coalesce(nullif(a,''), b). The '' here is output text and is
        // not scanned again, so it does not turn into NULL.
        substitutes.insert(commas[0], QStringLiteral(",''),"));
        return Replacement{QStringLiteral("coalesce(nullif"), index};
    }
    // Fewer than two commas means fewer than three arguments, too few for a CASE;
    // builtinFunction() then renames the call.
    if (commas.size() < 2)
        return std::nullopt;
    // Arguments 1, 3, ... are the search values; a last one without a result is the default.
    for (int argument = 1; argument < commas.size(); argument += 2) {
        // Argument n lies between commas n-1 and n. The loop stops before the last argument, so a
        // default may be any expression, but one unsuitable search value sends the whole call to
        // builtinFunction().
        const int first = nextSignificant(tokens, commas[argument - 1] + 1);
        const int last = previousSignificant(tokens, commas[argument] - 1);
        if (!isPlainTextLiteral(tokens, first, last))
            return std::nullopt;
    }
    // Each comma takes the keyword that introduces the argument after it. DECODE(a, 'x', 1, 2) has
    // three commas, which become WHEN, THEN and, since argument 3 is odd and last, ELSE: CASE a
    // WHEN 'x' THEN 1 ELSE 2 END.
    for (int argument = 1; argument <= commas.size(); ++argument) {
        const bool search = argument % 2 == 1;
        const bool isDefault = search && argument == commas.size();
        substitutes.insert(commas[argument - 1], isDefault ? QStringLiteral(" ELSE ")
                                                 : search  ? QStringLiteral(" WHEN ")
                                                           : QStringLiteral(" THEN "));
    }
    substitutes.insert(close, QStringLiteral(" END)"));
    // Covers the opening parenthesis too, because the text brings its own; the substitute for the
    // closing one matches it. The outer pair keeps the CASE a single operand in a larger
    // expression.
    return Replacement{QStringLiteral("(CASE "), open};
}

std::optional<Replacement> unqualifiedSequence(const QVector<Token> &tokens, int index)
{
    // Keywords are ruled out before the dotted name is read, so they cannot start a sequence name.
    if (isKeyword(tokens[index]))
        return std::nullopt;
    const QVector<int> parts = dottedParts(tokens, index);
    // Exactly two parts, a sequence and its pseudo-column; names that start with a host schema
    // were handled before this is called.
    return parts.size() == 2 ? sequenceCall(tokens, parts) : std::nullopt;
}

std::optional<Replacement> rewriteWord(const QVector<Token> &tokens, int index, const HostNames &host,
                                       const FunctionLookup &isFunction, Target target,
                                       QHash<int, QString> &substitutes)
{
    // A word after a dot belongs to a name that began earlier, so a column such as "t.user" is not
    // taken for the pseudo-column.
    if (isSymbolAt(tokens, previousSignificant(tokens, index - 1), QLatin1String(".")))
        return std::nullopt;
    if (auto replacement = tableFunction(tokens, index))
        return replacement;
    if (auto replacement = schemaQualifiedName(tokens, index, host, isFunction, target))
        return replacement;
    if (auto replacement = unqualifiedSequence(tokens, index))
        return replacement;
    if (auto replacement = pseudoColumn(tokens, index))
        return replacement;
    // The server has no empty text to skip and takes DECODE as a CASE already.
    if (target == Target::Sqlite)
        if (auto replacement = nativeChoice(tokens, index, substitutes))
            return replacement;
    // Takes the calls that nativeChoice() declined, such as a DECODE with numeric search values.
    // It has to come second, because it accepts NVL and DECODE whatever their arguments are.
    if (auto replacement = builtinFunction(tokens, index, target))
        return replacement;
    if (tokens[index].isWord(QLatin1String("MINUS")))
        return Replacement{QStringLiteral("EXCEPT"), index};
    return std::nullopt;
}

} // namespace

QString rewriteNames(const QString &sql, const HostNames &host, const FunctionLookup &isFunction, Target target)
{
    const QVector<Token> tokens = tokenize(sql);
    QString out;
    out.reserve(sql.size() + 32);
    QHash<int, QString> substitutes; // tokens of a call already rewritten that take another text
    for (int i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        std::optional<Replacement> replacement;
        // Substitutes come first: the commas and parentheses they stand for are no identifiers and
        // would otherwise be copied. They are registered at the call's name for tokens further
        // right, so they are in place when the loop arrives. An empty literal becomes NULL, as
        // Oracle reads it.
        if (const auto substitute = substitutes.constFind(i); substitute != substitutes.constEnd())
            replacement = Replacement{*substitute, i};
        else if (token.is(TokenKind::String) && token.text == QLatin1String("''"))
            replacement = Replacement{QStringLiteral("NULL"), i};
        else if (token.is(TokenKind::Identifier))
            replacement = rewriteWord(tokens, i, host, isFunction, target, substitutes);
        if (replacement) {
            out += replacement->text;
            // The loop's increment then moves to the first token after the replaced ones.
            i = replacement->last;
        } else {
            out += token.text;
        }
    }
    return out;
}

QString qualifyNativeNames(const QString &sql, const HostNames &host)
{
    QVector<Token> tokens = tokenize(sql);
    for (Token &token : tokens) {
        if (!token.is(TokenKind::QuotedIdentifier))
            continue;
        const QString name = partName(token);
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        // A position above 0 leaves out names with no dot (-1) or an empty schema part. Quoted
        // names with another prefix, such as an alias containing a dot, keep their exact text and
        // case.
        if (dot > 0 && host.isSchema(name.left(dot)))
            token.text = hostObjectName(name, Target::Postgres, host);
    }
    return join(tokens);
}

} // namespace db::dialect

#include "OracleTranslator.h"

#include "DecimalArithmeticRewriter.h"
#include "DecodeRewriter.h"
#include "DmlTargetRewriter.h"
#include "ImplicitConversionRewriter.h"
#include "LockingClauseRewriter.h"
#include "NameRewriter.h"
#include "NulLiteralRewriter.h"
#include "OperatorRewriter.h"
#include "RoleStatement.h"
#include "RowLimitRewriter.h"
#include "SubqueryAliasRewriter.h"
#include "UnsupportedConstructs.h"

#include "SqlTokenizer.h"
#include "TokenNavigation.h"

#include <QRegularExpression>
#include <QSet>
#include <atomic>

namespace db::dialect {

namespace {
std::atomic<quint64> translations{0};
}

quint64 translationCount() { return translations.load(); }

namespace {

// Oracle keeps unquoted names in upper case, so "NAME" is the name NAME; PostgreSQL keeps them in lower case.
// Such a quoted name (a filter's or an ordering's column) is written bare for the server, or quoted in lower
// case when it is a keyword.
QString foldQuotedUpperCaseNames(const QString &sql)
{
    static const QRegularExpression upperCaseName(QStringLiteral("^[A-Z][A-Z0-9_$#]*$"));
    static const QSet<QString> reserved = {QStringLiteral("USER"), QStringLiteral("TABLE"), QStringLiteral("COLUMN"),
                                           QStringLiteral("DEFAULT"), QStringLiteral("CHECK"), QStringLiteral("LIMIT"),
                                           QStringLiteral("OFFSET"), QStringLiteral("ONLY"), QStringLiteral("CAST")};
    QVector<Token> tokens = tokenize(sql);
    bool changed = false;
    for (Token &token : tokens) {
        if (!token.is(TokenKind::QuotedIdentifier))
            continue;
        const QString name = token.text.mid(1, token.text.size() - 2);
        if (!upperCaseName.match(name).hasMatch())
            continue;
        const Token bare{TokenKind::Identifier, name};
        token.text = isKeyword(bare) || reserved.contains(name) ? QLatin1Char('"') + name.toLower() + QLatin1Char('"') : name;
        changed = true;
    }
    return changed ? join(tokens) : sql;
}

QString translate(const QString &oracleSql, const HostNames &host, const FunctionLookup &isFunction, Target target)
{
    ++translations;
    if (const auto roleCall = translateSetRole(oracleSql, host.roleFunction, target))
        return *roleCall;
    rejectUnsupportedConstructs(oracleSql);
    const FunctionLookup lookup = isFunction ? isFunction : [](const QString &) { return false; };
    QString sql = target == Target::Postgres ? rewriteDecodes(foldQuotedUpperCaseNames(oracleSql)) : oracleSql;
    sql = rewriteNames(sql, host, lookup, target);
    sql = rewriteRowLimits(sql, target);
    sql = rewriteOperators(rewriteImplicitConversions(sql), target);
    sql = rewriteDmlTargets(sql);
    sql = rewriteLockingClause(sql, target);
    // PostgreSQL refuses a NUL in text with an error of its own.
    return target == Target::Sqlite ? rewriteNulLiterals(rewriteDecimalArithmetic(sql)) : nameFromSubqueries(sql);
}

} // namespace

QString translateToSqlite(const QString &oracleSql, const HostNames &host, const FunctionLookup &isFunction)
{
    return translate(oracleSql, host, isFunction, Target::Sqlite);
}

QString translateToPostgres(const QString &oracleSql, const HostNames &host, const FunctionLookup &isFunction)
{
    return translate(oracleSql, host, isFunction, Target::Postgres);
}

} // namespace db::dialect

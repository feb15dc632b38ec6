// Package KORVA.PKG_ERRO: turns a raw database error into the text the error window shows.
#include "HostPackages.h"
#include "NativeSql.h"

#include <QRegularExpression>

namespace standin {

namespace {

// The message of korva.mensagem_erro whose constraint name, else whose error code or marker text, occurs in
// the raw text; the longest match wins so that a specific constraint beats a general code.
QVariant registeredMessage(db::Connection &connection, const QString &rawText)
{
    return scalar(connection,
                  QStringLiteral("SELECT MENSAGEM FROM \"korva.mensagem_erro\""
                                 " WHERE instr(upper(:texto), upper(NOME_CONSTRAINT)) > 0"
                                 "    OR (NOME_CONSTRAINT IS NULL AND instr(upper(:texto), upper(CODIGO_ERRO)) > 0)"
                                 " ORDER BY NOME_CONSTRAINT IS NULL, length(coalesce(NOME_CONSTRAINT, CODIGO_ERRO)) DESC"
                                 " LIMIT 1"),
                  {{QStringLiteral("texto"), rawText}});
}

// Without a registered message: drops the PL/SQL call-stack lines and the "ORA-nnnnn: " prefixes.
QString withoutTechnicalPrefixes(const QString &rawText)
{
    static const QRegularExpression stackLine(QStringLiteral("^ORA-06(512|550):"));
    static const QRegularExpression prefix(QStringLiteral("^(ORA-\\d{5}:\\s*)+"));
    QStringList kept;
    for (const QString &line : rawText.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || stackLine.match(trimmed).hasMatch())
            continue;
        kept << QString(trimmed).remove(prefix);
    }
    return kept.isEmpty() ? rawText.trimmed() : kept.join(QLatin1Char('\n'));
}

QVariant readableMessage(db::Connection &connection, const QVariant &raw)
{
    const QString rawText = raw.toString();
    if (rawText.trimmed().isEmpty())
        return rawText;
    try {
        const QVariant registered = registeredMessage(connection, rawText);
        if (!registered.toString().isEmpty())
            return registered;
    } catch (...) {
        // The error window must always get a text, even when the message table cannot be read.
    }
    return withoutTechnicalPrefixes(rawText);
}

} // namespace

void registerErrorMessagePackage(db::Connection &connection)
{
    connection.registerFunction(QStringLiteral("korva.pkg_erro.mensagem_erro"), 1,
                                [&connection](db::Connection &, const QVariantList &arguments) {
                                    return readableMessage(connection, argument(arguments, 0));
                                });
}

} // namespace standin

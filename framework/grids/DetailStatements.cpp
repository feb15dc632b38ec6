#include "DetailStatements.h"

namespace framework::detail_statements {

namespace {

QString qualified(const QString &link) { return QStringLiteral("D.") + link; }

QStringList wrapped(const QStringList &statement)
{
    return QStringList{QStringLiteral("  FROM (")} + statement + QStringList{QStringLiteral("       ) D")};
}

} // namespace

QStringList countedPerLink(const QStringList &statement, const QStringList &links)
{
    QStringList fields;
    for (const QString &link : links)
        fields << qualified(link);
    const QString grouped = fields.join(QStringLiteral(", "));
    return QStringList{QStringLiteral("SELECT %1, COUNT(*) %2").arg(grouped, QLatin1String(kRecordCount))}
           + wrapped(statement) + QStringList{QStringLiteral(" GROUP BY ") + grouped};
}

QStringList ofOneLink(const QStringList &statement, const QStringList &links)
{
    QStringList lines = QStringList{QStringLiteral("SELECT D.*")} + wrapped(statement);
    for (qsizetype index = 0; index < links.size(); ++index)
        lines << QStringLiteral(" %1 %2 = :%3")
                     .arg(index == 0 ? QStringLiteral("WHERE") : QStringLiteral("  AND"), qualified(links[index]),
                          linkParameter(links[index]));
    return lines;
}

QString linkParameter(const QString &link) { return QStringLiteral("LINK_") + link; }

} // namespace framework::detail_statements

/*
 * Turns database values into text and prints whole result sets. Values pass through valueText one
 * at a time, while the two printers work on finished text: the aligned one reads all rows first to
 * find column widths, the CSV one writes each row directly.
 */
#include "RowPrinter.h"

#include "db/Types.h"

namespace korvasql {

QString valueText(const QVariant &value)
{
    // Null gives empty text, so in the output it looks the same as an empty string.
    if (db::isNull(value))
        return {};
    switch (value.typeId()) {
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3.
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDateTime: return db::toStoredDateTime(value.toDateTime());
    case QMetaType::QByteArray: return QStringLiteral("<blob %1 bytes>").arg(value.toByteArray().size());
    default: return value.toString();
    }
}

void printAligned(QTextStream &out, const ResultText &result)
{
    // There is one width per header, so a row must not have more cells than there are headers.
    // Header "ID" with cells "7" and "1200" gives width 4 and a rule of four dashes.
    QVector<int> widths;
    for (const QString &header : result.headers)
        widths << int(header.size());
    for (const QStringList &row : result.rows)
        for (int column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], int(row[column].size()));
    auto printLine = [&](const QStringList &cells) {
        QStringList padded;
        for (int column = 0; column < cells.size(); ++column)
            padded << cells[column].leftJustified(widths[column]);
        out << padded.join(QStringLiteral("  ")).trimmed() << '\n';
    };
    printLine(result.headers);
    QStringList rules;
    for (int width : widths)
        rules << QString(width, QLatin1Char('-'));
    printLine(rules);
    for (const QStringList &row : result.rows)
        printLine(row);
    out << '(' << result.rows.size() << (result.rows.size() == 1 ? " row)\n" : " rows)\n");
}

// Quotes a cell only when a comma, quote or line feed would break the row's structure. Inner
// quotes are doubled first, then the outer pair is added: a "b" becomes "a ""b""".
static QString csvCell(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

void printCsv(QTextStream &out, const ResultText &result)
{
    auto printLine = [&](const QStringList &cells) {
        QStringList quoted;
        for (const QString &cell : cells)
            quoted << csvCell(cell);
        out << quoted.join(QLatin1Char(',')) << '\n';
    };
    printLine(result.headers);
    for (const QStringList &row : result.rows)
        printLine(row);
}

} // namespace korvasql

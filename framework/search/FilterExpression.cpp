/*
 * Turns one criteria row into one SQL condition line. filterConditionLine looks the operator up in
 * comparisons, has valueExpression build the right-hand side for the column's kind, and joins
 * connector, quoted column, comparison and value. Failure takes two routes: an unknown operator or
 * a bad number gives an empty optional that is handed up level by level, while a bad date is
 * thrown as InvalidFilterDate, so that the caller can show a separate message for it.
 */
#include "FilterExpression.h"

#include "OrderByClause.h"
#include "db/FieldFormat.h"
#include "db/SqlLiteral.h"
#include "dbservices/DatabaseRoutines.h"

#include <QDate>
#include <QHash>
#include <QLocale>

#include <cmath>

namespace framework {

namespace {

// SQL comparison of each operator.
const QHash<QString, QString> &comparisons()
{
    // CONTENDO, INICIADO and FINALIZADO share LIKE; what sets them apart is where likePattern puts
    // the percent sign.
    static const QHash<QString, QString> table = {
        {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},     {QStringLiteral("DENTRO"), QStringLiteral("IN")},
        {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},      {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")},
        {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")},   {QStringLiteral("IGUAL"), QStringLiteral("=")},
        {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},     {QStringLiteral("MAIOR"), QStringLiteral(">")},
        {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},    {QStringLiteral("MENOR"), QStringLiteral("<")},
        {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},    {QStringLiteral("NULO"), QStringLiteral("IS NULL")},
    };
    return table;
}

QString dateExpression(const QString &value)
{
    // Days and months may have one digit: 5/3/2024 is written as 05/03/2024, while 31/2/2024 is no
    // date and throws. The literal is built from the parsed date, so the typed text itself does
    // not reach the SQL.
    const QDate date = QDate::fromString(value, QStringLiteral("d/M/yyyy"));
    if (!date.isValid())
        throw InvalidFilterDate();
    return QStringLiteral("TO_DATE('") + date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("', 'DD-MM-YYYY')");
}

std::optional<QString> numberExpression(const QString &value)
{
    bool ok = false;
    const double number = db::parseNumber(value, &ok);
    // "nan" and "inf" parse as numbers but would be written as words a statement may read as column names.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    // The C locale writes a decimal point whatever the user's locale, so a fraction cannot bring a
    // stray comma into an IN list.
    return QLocale::c().toString(number, 'g', QLocale::FloatingPointShortest);
}

// One typed value as a literal of the column's kind.
std::optional<QString> singleValue(const QString &value, FilterValueKind kind)
{
    switch (kind) {
    case FilterValueKind::Text:
        return db::quotedLiteral(value);
    case FilterValueKind::Date:
        return dateExpression(value);
    case FilterValueKind::Number:
        return numberExpression(value);
    }
    return std::nullopt;
}

QString withoutEnclosingQuotes(const QString &element)
{
    if (element.size() >= 2 && element.startsWith(QLatin1Char('\'')) && element.endsWith(QLatin1Char('\'')))
        return element.mid(1, element.size() - 2);
    return element;
}

std::optional<QString> valueList(const QString &list, FilterValueKind kind)
{
    QStringList converted;
    for (const QString &element : list.split(QLatin1Char(','))) {
        // Quotes typed around an element are removed because singleValue adds its own: on a text
        // column the list A, 'B' becomes ('A','B'). One element that cannot be converted refuses
        // the whole list.
        const auto value = singleValue(withoutEnclosingQuotes(element.trimmed()), kind);
        if (!value)
            return std::nullopt;
        converted << *value;
    }
    return QLatin1Char('(') + converted.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The percent signs of the LIKE operators belong to text patterns only.
QString likePattern(const QString &op, const QString &value)
{
    if (op == QLatin1String("CONTENDO"))
        return QLatin1Char('%') + value + QLatin1Char('%');
    if (op == QLatin1String("INICIADO"))
        return value + QLatin1Char('%');
    if (op == QLatin1String("FINALIZADO"))
        return QLatin1Char('%') + value;
    return value;
}

std::optional<QString> valueExpression(const FilterCriterion &criterion, FilterValueKind kind)
{
    const QString value1 = criterion.value1.trimmed();
    // The empty string is a valid result here, since IS NULL takes no operand; it is not the empty
    // optional that means failure.
    if (criterion.op == QLatin1String("NULO"))
        return QString();
    if (criterion.op == QLatin1String("DENTRO"))
        return valueList(value1, kind);
    if (criterion.op == QLatin1String("ENTRE")) {
        const auto low = singleValue(value1, kind);
        const auto high = singleValue(criterion.value2.trimmed(), kind);
        if (!low || !high)
            return std::nullopt;
        // Completes the BETWEEN: 1 and 9 on a number column give 1 AND 9.
        return *low + QStringLiteral(" AND ") + *high;
    }
    if (kind == FilterValueKind::Text)
        return singleValue(likePattern(criterion.op, value1), kind);
    return singleValue(value1, kind);
}

QString connectorWord(const QString &connector, bool first)
{
    if (first)
        return {};
    // Anything but OU, a blank connector included, joins with AND.
    return connector.trimmed() == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND");
}

} // namespace

FilterValueKind filterValueKindOf(db::FieldType type)
{
    switch (type) {
    case db::FieldType::String:
    case db::FieldType::Memo:
    case db::FieldType::Unknown:
        return FilterValueKind::Text;
    case db::FieldType::DateTime:
    case db::FieldType::Date:
        return FilterValueKind::Date;
    // All remaining types count as numbers, so a new field type that is not numeric needs its own
    // case above.
    default:
        return FilterValueKind::Number;
    }
}

const QStringList &filterOperators()
{
    static const QStringList operators = [] {
        // QHash keeps its keys in no defined order, so the names are sorted to give the list the
        // same order in each run.
        QStringList names = comparisons().keys();
        names.sort();
        return names;
    }();
    return operators;
}

std::optional<QString> filterConditionLine(const FilterCriterion &criterion, FilterValueKind kind, bool first)
{
    const QString op = criterion.op.trimmed();
    const auto comparison = comparisons().constFind(op);
    if (comparison == comparisons().constEnd())
        return std::nullopt;
    // The copy carries the trimmed operator, because valueExpression and likePattern compare it
    // exactly.
    FilterCriterion trimmed = criterion;
    trimmed.op = op;
    const auto value = valueExpression(trimmed, kind);
    if (!value)
        return std::nullopt;
    // A second row with OU, NOME, INICIADO and AN on a text column gives OR  "NOME" LIKE 'AN%'.
    return connectorWord(criterion.connector, first) + QStringLiteral("  ") + quotedFieldName(criterion.field.trimmed())
           + QLatin1Char(' ') + *comparison + QLatin1Char(' ') + *value;
}

} // namespace framework

#include "QueryColumnTypes.h"

#include "QueryRows.h"

namespace db {

namespace {

struct ValueKinds {
    bool numbers = false;
    bool texts = false;
    bool others = false;
    bool allTextsAreDates = true;
};

ValueKinds surveyColumn(const QueryRows &rows, int column)
{
    ValueKinds kinds;
    for (int row = 0; row < rows.count(); ++row) {
        const QVariant &value = rows.at(row).values[column];
        if (isNull(value))
            continue;
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::LongLong:
            kinds.numbers = true;
            break;
        case QMetaType::QString:
            kinds.texts = true;
            // Once one text is not a date the column is text; the costly check stops there.
            if (kinds.allTextsAreDates && !looksLikeStoredDateTime(value.toString()))
                kinds.allTextsAreDates = false;
            break;
        default:
            kinds.others = true;
        }
    }
    return kinds;
}

template<typename Convert>
void convertColumn(QueryRows &rows, int column, Convert convert)
{
    for (int row = 0; row < rows.count(); ++row) {
        QVariant &value = rows.at(row).values[column];
        if (!isNull(value))
            value = convert(value);
    }
}

} // namespace

FieldType settleColumnType(FieldType declared, QueryRows &rows, int column)
{
    if (declared != FieldType::Unknown)
        return declared;
    const ValueKinds kinds = surveyColumn(rows, column);
    if (kinds.others && !kinds.numbers && !kinds.texts)
        return FieldType::Blob;
    if (kinds.numbers && !kinds.texts && !kinds.others) {
        convertColumn(rows, column, [](const QVariant &value) { return QVariant(value.toDouble()); });
        return FieldType::Float;
    }
    if (kinds.texts && kinds.allTextsAreDates && !kinds.numbers && !kinds.others)
        return FieldType::DateTime;
    if (kinds.numbers || kinds.others)
        convertColumn(rows, column, [](const QVariant &value) { return QVariant(value.toString()); });
    return FieldType::String;
}

} // namespace db

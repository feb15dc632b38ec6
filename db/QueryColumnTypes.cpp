/*
 * Settles a column in two passes over its fetched cells. The first notes which kinds of value
 * occur among the non-null cells; the second runs only when the chosen type needs another form,
 * and rewrites the cells in place. Rows copied out before that keep the old form.
 */
#include "QueryColumnTypes.h"

#include "QueryFetchedCells.h"

namespace db {

namespace {

struct ValueKinds {
    bool numbers = false;
    bool texts = false;
    bool others = false;
    // Stays true for a column without texts, so it counts only together with texts.
    bool allTextsAreDates = true;
};

ValueKinds surveyColumn(const FetchedCells &rows, int column)
{
    ValueKinds kinds;
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (rows.isNull(row, column))
            continue;
        switch (rows.typeId(row, column)) {
        case QMetaType::Double:
        case QMetaType::LongLong:
            kinds.numbers = true;
            break;
        case QMetaType::QString:
            kinds.texts = true;
            // Once one text is not a date the column is text; the costly check stops there.
            if (kinds.allTextsAreDates && !looksLikeStoredDateTime(rows.value(row, column).toString()))
                kinds.allTextsAreDates = false;
            break;
        default:
            kinds.others = true;
        }
    }
    return kinds;
}

template<typename Convert>
void convertColumn(FetchedCells &rows, int column, Convert convert)
{
    for (int row = 0; row < rows.rowCount(); ++row)
        if (!rows.isNull(row, column))
            rows.setValue(row, column, convert(rows.value(row, column)));
}

} // namespace

FieldType settleColumnType(FieldType declared, FetchedCells &rows, int column)
{
    if (declared != FieldType::Unknown)
        return declared;
    const ValueKinds kinds = surveyColumn(rows, column);
    // Blobs mixed with numbers or texts fall through to String.
    if (kinds.others && !kinds.numbers && !kinds.texts)
        return FieldType::Blob;
    // Integers become doubles too: 1, NULL and 2.5 end as 1.0, NULL and 2.5.
    if (kinds.numbers && !kinds.texts && !kinds.others) {
        convertColumn(rows, column, [](const QVariant &value) { return QVariant(value.toDouble()); });
        return FieldType::Float;
    }
    if (kinds.texts && kinds.allTextsAreDates && !kinds.numbers && !kinds.others)
        return FieldType::DateTime;
    // In a mix of 5 and "abc" the number becomes "5"; a column of texts alone needs no pass.
    if (kinds.numbers || kinds.others)
        convertColumn(rows, column, [](const QVariant &value) { return QVariant(value.toString()); });
    return FieldType::String;
}

} // namespace db

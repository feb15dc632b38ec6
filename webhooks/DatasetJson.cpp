/*
 * Turns the rows of an open query into ordered JSON. fieldToJson picks a JSON form from the column
 * type, currentRecordToJson applies it to each column of the row the cursor is on, and
 * recordsToJson moves the cursor over the whole result to collect those objects. The query is
 * shared state: the cursor moves during the walk.
 */
#include "DatasetJson.h"

#include "db/Query.h"

namespace webhooks {

namespace {

// Numbers and text read NULL as 0 and empty text; dates keep NULL.
OrderedJson fieldToJson(const db::Field &field)
{
    switch (field.type()) {
    case db::FieldType::Integer: return OrderedJson::numberText(QString::number(field.asInteger()));
    case db::FieldType::Float: return OrderedJson::number(field.asFloat());
    case db::FieldType::Date:
        return field.isNull() ? OrderedJson::null()
                              : OrderedJson::string(field.asDateTime().toString(QStringLiteral("yyyy-MM-dd")));
    case db::FieldType::DateTime:
        return field.isNull() ? OrderedJson::null()
                              : OrderedJson::string(field.asDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Types without a case of their own end up here and are sent as JSON text.
    default: return OrderedJson::string(field.asString());
    }
}

} // namespace

OrderedJson currentRecordToJson(db::Query &query)
{
    OrderedJson object = OrderedJson::object();
    for (int column = 0; column < query.fieldCount(); ++column) {
        const db::Field &field = query.field(column);
        object.add(field.name().toLower(), fieldToJson(field));
    }
    return object;
}

OrderedJson recordsToJson(db::Query &query)
{
    OrderedJson array = OrderedJson::array();
    // Taken before first() moves the cursor. If it is not valid, the query stays at its end after
    // the loop.
    const db::Bookmark position = query.bookmark();
    for (query.first(); !query.eof(); query.next())
        array.append(currentRecordToJson(query));
    if (position.isValid())
        query.gotoBookmark(position);
    return array;
}

} // namespace webhooks

#pragma once

#include "OrderedJson.h"

namespace db {
class Query;
}

namespace webhooks {

// The current record as an object: one member per column, in column order, named after the column in
// lower case and valued by the column's type.
OrderedJson currentRecordToJson(db::Query &query);
// Every record, from the first, as an array of such objects; the query's position is restored afterwards.
OrderedJson recordsToJson(db::Query &query);

} // namespace webhooks

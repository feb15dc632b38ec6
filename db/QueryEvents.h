#pragma once

#include <functional>

namespace db {

class Query;

using DatasetEvent = std::function<void(Query &)>;

// Handlers of a query's events, one per event as in the classic data-access layer. A "before" handler
// may throw db::Abort (silent) or DbError to abandon the operation; the query then stays as it was.
// An "after" handler runs once the operation is complete; what it throws reaches the caller.
struct DatasetEvents {
    DatasetEvent beforeOpen;
    DatasetEvent afterOpen;
    DatasetEvent beforeClose;
    DatasetEvent afterClose;
    DatasetEvent beforeInsert;
    DatasetEvent afterInsert;
    // Fills a new record; throwing cancels the insert.
    DatasetEvent onNewRecord;
    DatasetEvent beforeEdit;
    DatasetEvent afterEdit;
    DatasetEvent beforePost;
    DatasetEvent afterPost;
    DatasetEvent beforeCancel;
    DatasetEvent afterCancel;
    DatasetEvent beforeDelete;
    DatasetEvent afterDelete;
    DatasetEvent beforeScroll;
    DatasetEvent afterScroll;
};

} // namespace db

// Query::openTogether: the long statements of one window read at once, on two sessions of the database.
#include "Connection.h"
#include "Query.h"

#include <algorithm>
#include <exception>
#include <future>

namespace db {

namespace {

// Where a query's statement runs: its connection's reader when it may, else its connection.
Connection &sessionFor(Query &query, bool storedRowsOnly)
{
    Connection &home = query.connection();
    Connection *reader = storedRowsOnly && !home.inTransaction() ? home.reader() : nullptr;
    return reader ? *reader : home;
}

} // namespace

void Query::openTogether(const std::vector<Query *> &queries)
{
    std::vector<Query *> closed;
    for (Query *query : queries)
        if (!query->isActive())
            closed.push_back(query);
    std::vector<Connection *> sessions;
    std::vector<bool> onReader;
    for (Query *query : closed) {
        query->run(query->events_.beforeOpen);
        sessions.push_back(&sessionFor(*query, query->readsStoredRowsOnly_));
        onReader.push_back(sessions.back() != &query->connection());
    }
    std::vector<Fetched> fetched(closed.size());
    const auto fetchWhere = [&](bool readers) {
        for (size_t index = 0; index < closed.size(); ++index)
            if (onReader[index] == readers)
                fetched[index] = closed[index]->fetch(*sessions[index]);
    };
    // The readers' statements run one after the other in one thread, the others here meanwhile; without any,
    // no thread is started.
    const bool anyOnReader = std::find(onReader.begin(), onReader.end(), true) != onReader.end();
    std::future<void> readers = std::async(anyOnReader ? std::launch::async : std::launch::deferred, fetchWhere, true);
    std::exception_ptr failure;
    try {
        fetchWhere(false);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        readers.get();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
    for (size_t index = 0; index < closed.size(); ++index)
        closed[index]->install(std::move(fetched[index]), closed[index]->connection());
}

} // namespace db

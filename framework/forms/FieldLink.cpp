/*
 * Connects four signals of a query to one refresh callback and looks the field up anew at each
 * request, so no field pointer is kept.
 */
#include "FieldLink.h"

#include "db/Query.h"

namespace framework {

FieldLink::FieldLink(QString fieldName, std::function<void()> refresh, QObject *parent)
    : QObject(parent)
    , fieldName_(std::move(fieldName))
    , refresh_(std::move(refresh))
{
}

void FieldLink::setQuery(db::Query *query)
{
    // The old query's connections must go first, or it would keep refreshing this control.
    for (const QMetaObject::Connection &connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    query_ = query;
    if (query) {
        const auto refresh = [this] { refresh_(); };
        connections_ << connect(query, &db::Query::currentRowChanged, this, refresh)
                     << connect(query, &db::Query::rowChanged, this, refresh)
                     << connect(query, &db::Query::wasReset, this, refresh)
                     << connect(query, &db::Query::stateChanged, this, refresh);
    }
    // Runs for a null query too, which lets the control blank itself.
    refresh_();
}

db::Field *FieldLink::field() const
{
    if (!query_ || !query_->isActive() || query_->isEmpty())
        return nullptr;
    return query_->findField(fieldName_);
}

} // namespace framework

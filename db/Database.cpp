/*
 * Registers database objects by lower-case name and gives queries the connection to work on.
 * connection() prefers an adopted handle, then an own connection, and opens one through the
 * connector only when both are missing. setHandle() and close() close the attached queries before
 * they drop a connection, so that no query is left reading from it.
 */
#include "Database.h"

#include "Connection.h"
#include "DbError.h"
#include "Query.h"

#include <QHash>

namespace db {

namespace {

QHash<QString, Database *> &registry()
{
    static QHash<QString, Database *> databases;
    return databases;
}

} // namespace

Database::Database(const QString &name, Session &session) : session_(session)
{
    setName(name);
}

Database::~Database()
{
    // Walks a copy, because a query that leaves through detach() changes datasets_.
    for (Query *query : QList<Query *>(datasets_)) {
        try {
            query->close();
        } catch (...) {
            // A handler refusing to close cannot keep a dataset on a database that is going away.
        }
        query->detach();
    }
    unregister();
}

Database *Database::find(const QString &name) { return registry().value(name.toLower()); }

void Database::setName(const QString &name)
{
    const QString key = name.toLower();
    if (key == name_.toLower())
        return;
    // Checked before unregister(), so a refused rename keeps the old name registered.
    Database *other = find(name);
    if (other)
        throw DbError(QStringLiteral("Duplicate database name '%1'").arg(name));
    unregister();
    name_ = name;
    if (!key.isEmpty())
        registry().insert(key, this);
}

void Database::unregister()
{
    if (!name_.isEmpty() && find(name_) == this)
        registry().remove(name_.toLower());
}

QString Database::paramValue(const QString &name) const
{
    // The first matching line wins and only its first "=" splits: "A=b=c" gives "b=c" for "a".
    for (const QString &line : params_) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0 && line.left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return {};
}

void Database::setHandle(Connection *handle)
{
    if (handle && &handle->session() != &session_)
        throw DbError(QStringLiteral("Database handle owned by a different session"));
    if (handle == handle_)
        return;
    // A query that throws while closing stops the change here, with both connections still as they
    // were.
    closeDatasets();
    ownConnection_.reset();
    handle_ = handle;
}

Connection &Database::connection()
{
    if (handle_)
        return *handle_;
    if (ownConnection_)
        return *ownConnection_;
    if (connector_)
        ownConnection_ = connector_(*this);
    if (!ownConnection_)
        throw DbError(QStringLiteral("Database '%1' is not connected").arg(name_));
    try {
        // ownConnection_ is already set, so a handler that calls connection() gets this one
        // instead of opening another.
        if (afterConnect_) {
            afterConnect_(*this);
            // A new session after a lost one gets the same set-up (role, company) as this first one.
            ownConnection_->addSessionSetup([this](Connection &) { afterConnect_(*this); });
        }
    } catch (...) {
        // The next query connects again and runs the handler once more.
        ownConnection_.reset();
        throw;
    }
    return *ownConnection_;
}

void Database::close()
{
    closeDatasets();
    ownConnection_.reset();
    handle_ = nullptr;
}

void Database::closeDatasets()
{
    for (Query *query : QList<Query *>(datasets_))
        query->close();
}

void Database::attach(Query *query)
{
    // Kept once, since detach() removes a single entry.
    if (!datasets_.contains(query))
        datasets_.append(query);
}

void Database::detach(Query *query) { datasets_.removeOne(query); }

} // namespace db

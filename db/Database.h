#pragma once

#include "Session.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

namespace db {

class Connection;
class Query;

// The named database object that queries refer to by its name (the alias, compared without regard to
// case). It either adopts a connection owned by someone else (the host's handle), which it never closes,
// or opens its own connection through a connector, with its parameter list of NAME=VALUE lines.
class Database {
public:
    using Connector = std::function<std::unique_ptr<Connection>(Database &)>;
    using ConnectHandler = std::function<void(Database &)>;

    explicit Database(const QString &name = {}, Session &session = Session::defaultSession());
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // The database registered under the name, or nullptr.
    static Database *find(const QString &name);

    const QString &name() const { return name_; }
    // Registers the database under the name; throws DbError when another database already has it.
    void setName(const QString &name);
    Session &session() const { return session_; }

    const QStringList &params() const { return params_; }
    void setParams(const QStringList &lines) { params_ = lines; }
    // The text after the first "=" of the line whose name matches (without regard to case); empty when
    // there is none.
    QString paramValue(const QString &name) const;

    // Opens a connection when no handle is adopted; the connect handler runs right after it opened.
    void setConnector(Connector connector) { connector_ = std::move(connector); }
    void setAfterConnect(ConnectHandler handler) { afterConnect_ = std::move(handler); }

    // Adopts a connection without ever closing it; nullptr releases it. Closes the datasets first when the
    // connection changes. Throws DbError for a connection of another session.
    void setHandle(Connection *handle);
    Connection *handle() const { return handle_; }
    bool isConnected() const { return handle_ || ownConnection_; }
    // The active connection, opening one through the connector when needed.
    Connection &connection();
    // Closes the datasets, closes an own connection and releases an adopted one.
    void close();

    void closeDatasets();
    int datasetCount() const { return int(datasets_.size()); }

private:
    friend class Query;
    void attach(Query *query);
    void detach(Query *query);
    void unregister();

    QString name_;
    Session &session_;
    QStringList params_;
    Connector connector_;
    ConnectHandler afterConnect_;
    Connection *handle_ = nullptr;
    std::unique_ptr<Connection> ownConnection_;
    QList<Query *> datasets_;
};

} // namespace db

#pragma once

#include <QString>
#include <memory>

// A database of its own on the PostgreSQL server that libpq's environment names (PGHOST, PGPORT, PGUSER,
// PGPASSWORD: the throwaway cluster the test command starts), created empty and dropped when it goes.
class ServerDatabase {
public:
    ServerDatabase();
    // A copy of another test database, made by the server from it (nobody may be connected to it).
    static std::unique_ptr<ServerDatabase> copyOf(const ServerDatabase &source);
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase &) = delete;
    ServerDatabase &operator=(const ServerDatabase &) = delete;

    // A libpq connection string for it.
    QString connectionString() const { return QStringLiteral("dbname=") + name_; }
    // The same as a URI, the form the programs' --db takes (host and port from libpq's environment).
    QString uri() const { return QStringLiteral("postgresql:///") + name_; }

private:
    // Creates the database with the options of CREATE DATABASE that follow its name.
    explicit ServerDatabase(const QString &creation);

    QString name_;
};

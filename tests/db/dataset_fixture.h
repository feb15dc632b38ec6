/*
 * Gives the dataset tests a common start: three known rows, a query over them and the statements
 * that write its changes back. The constructor ties these together but leaves the query closed, so
 * a test can still set its SQL, parameters, events or cached updates before opening it. tableRows
 * reads the table directly and queryRows reads the query's records, which lets a test tell stored
 * changes from cached ones.
 */
#pragma once

#include "db/FieldFormat.h"
#include "db/Query.h"
#include "db/UpdateSql.h"
#include "db/sqlite/SqliteConnection.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

// A fresh database with a small table of items, a query over it with its update statements, and the
// library's format settings (Brazilian separators, day/month/year dates).
class DatasetTest : public ::testing::Test {
protected:
    DatasetTest() : connection(db::SqliteConnection::open(dir.file("plant.db")))
    {
        // These settings live outside the fixture, so without the reset a change made by one test
        // would reach the next.
        db::formatSettings() = db::FormatSettings{};
        connection->executeNative(QStringLiteral(
            "CREATE TABLE items (id NUMBER(10) PRIMARY KEY, name VARCHAR2(40) NOT NULL, qty NUMBER(12,3), made DATE);"
            "INSERT INTO items VALUES (1, 'Alpha', 1.5, '2024-03-05 00:00:00');"
            "INSERT INTO items VALUES (2, 'beta', 2, '2024-03-06 10:30:00');"
            "INSERT INTO items VALUES (3, 'Gamma', NULL, NULL);"));
        updates.modifySql() << QStringLiteral("UPDATE items SET id = :ID, name = :NAME, qty = :QTY, made = :MADE")
                            << QStringLiteral(" WHERE id = :OLD_ID");
        updates.insertSql() << QStringLiteral("INSERT INTO items (id, name, qty, made) VALUES (:ID, :NAME, :QTY, :MADE)");
        updates.deleteSql() << QStringLiteral("DELETE FROM items WHERE id = :OLD_ID");
        query.setConnection(connection.get());
        query.sql().setLines({QStringLiteral("SELECT id, name, qty, made FROM items"), QStringLiteral("ORDER BY id")});
        query.setUpdateObject(&updates);
    }

    // The table's rows as "id|name|qty", in key order.
    QStringList tableRows()
    {
        // In SQLite joining with NULL gives NULL, so ifnull keeps the row readable: "3|Gamma|".
        auto statement = connection->prepareNative(
            QStringLiteral("SELECT id || '|' || name || '|' || ifnull(qty, '') FROM items ORDER BY id"));
        QStringList rows;
        while (statement->step())
            rows << statement->value(0).toString();
        return rows;
    }

    // The query's records as "id|name", in their order.
    QStringList queryRows()
    {
        QStringList rows;
        for (int row = 0; row < query.recordCount(); ++row)
            rows << query.valueAt(row, 0).toString() + QLatin1Char('|') + query.valueAt(row, 1).toString();
        return rows;
    }

    // The order matters: the connection opens a file in dir, and members are destroyed in reverse,
    // so the query goes before the update object and connection it points to, and the directory
    // goes last.
    testing_support::TempDir dir;
    std::unique_ptr<db::SqliteConnection> connection;
    db::UpdateSql updates;
    db::Query query;
};

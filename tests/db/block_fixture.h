/*
 * Gives a test its own database file and lets it register procedures that store each call's
 * arguments under the procedure's name, in call order, for checking afterwards.
 */
#pragma once

#include "db/sqlite/SqliteConnection.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QVariantList>
#include <QVector>

// A fresh database with host procedures that record how they were called.
class BlockTest : public ::testing::Test {
protected:
    BlockTest() : connection(db::SqliteConnection::open(dir.file("plant.db"))) {}

    void recordCalls(const QString &procedure)
    {
        connection->registerProcedure(procedure, [this, procedure](db::Connection &, const QVariantList &arguments) {
            calls[procedure].append(arguments);
        });
    }

    QVariant nativeValue(const QString &sqliteSql) { return connection->scalarNative(sqliteSql); }

    // Declared before the connection: the constructor takes the file path from it, and members are
    // destroyed in reverse, so the connection goes first.
    testing_support::TempDir dir;
    std::unique_ptr<db::SqliteConnection> connection;
    QHash<QString, QVector<QVariantList>> calls;
};

#pragma once

#include "db/Connection.h"
#include "host/standin/database/NativeSql.h"
#include "support/ServerDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace standin_tests {

// A fresh stand-in database per test with a tiny plant (see StandinFixture.cpp for the layout): an embedded
// file, or in the server run a database of its own on the server.
class StandinFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Another connection to the same database, as the given user.
    std::unique_ptr<db::Connection> connect(const QString &user = QStringLiteral("KORVA"));

    // Inserts an inventory of warehouse 10 dated 2026-01-10 with the operation and state given.
    void createInventory(qint64 id, qint64 operation, int state = 1);
    // Records that the label was counted for the inventory's product row in the count.
    void countLabel(qint64 inventoryProductId, qint64 label, qint64 count = 1, qint64 address = 0, qint64 pallet = 0);
    // Quantity and weight of the product in warehouse 10 at the inventory date, through carrega_registros_est06.
    std::pair<double, double> balance(qint64 product);

    QVariant scalar(const QString &nativeSql) { return standin::scalar(*db, nativeSql); }
    // The first column of every row of a native query, as texts joined by the separator.
    QString joined(const QString &nativeSql, const QString &separator = QStringLiteral(","))
    {
        return standin::joined(*db, nativeSql, separator);
    }

    testing_support::TempDir dir;
    std::unique_ptr<ServerDatabase> server;
    std::unique_ptr<db::Connection> db;
};

} // namespace standin_tests

#pragma once

#include "library/LibraryApplication.h"
#include "support/PlantDatabase.h"
#include "support/ScriptedMessageService.h"

#include <QPair>
#include <gtest/gtest.h>

// The library loaded as the host loads it, on a fresh small plant, with scripted message boxes; the
// plug-in's settings hold what korva-host provides (the stand-in's role password).
class LibraryFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static library::LibraryApplication &app() { return library::LibraryApplication::instance(); }
    // Writes session rows as the host does: name, value, in the given order.
    void writeSessionRows(const QList<QPair<QString, QString>> &rows);
    void synchronise() { app().synchronise(connection.get()); }
    // Synchronises with the session rows of company 1 on the plant, so that the plug-in's own second
    // connection (the webhook log's) opens as the host's session does.
    void synchroniseWithSessionRows(const QString &password = QStringLiteral("senha"));
    QVariant scalar(const QString &sql) { return connection->scalar(sql); }
    // The first column of every row of an Oracle-dialect query, as texts joined by the separator.
    QString joined(const QString &sql, const QVariantMap &parameters, const QString &separator);
    // The connection as the embedded store's, for the suites that test that store itself.
    db::SqliteConnection &embedded() { return dynamic_cast<db::SqliteConnection &>(*connection); }

    testing_support::ScriptedMessageService messages;
    testing_support::PlantDatabase plant;
    std::unique_ptr<db::Connection> connection;
};

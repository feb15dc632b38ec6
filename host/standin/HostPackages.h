/*
 * Declares the entry points that make groups of database routines callable on a SQLite connection.
 */
#pragma once

#include "db/sqlite/SqliteConnection.h"

// Each host package registers its procedures and functions on one connection.
namespace standin {

void registerSessionPackage(db::SqliteConnection &connection);
void registerErrorMessagePackage(db::SqliteConnection &connection);
void registerAccountingInconsistencyPackage(db::SqliteConnection &connection);
void registerStockQueryPackage(db::SqliteConnection &connection);
void registerInventoryItemsPackage(db::SqliteConnection &connection);
void registerLabelBlocking(db::SqliteConnection &connection);
// The handlers keep a reference to this connection, so it must stay alive at its address while
// they can be called.
void registerInventoryFinalization(db::SqliteConnection &connection);
void registerCountSnapshot(db::SqliteConnection &connection);
void registerCountControlPackage(db::SqliteConnection &connection);

} // namespace standin

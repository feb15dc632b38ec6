#pragma once

#include "db/Connection.h"

// Each host package registers its procedures and functions on one connection.
namespace standin {

void registerSessionPackage(db::Connection &connection);
void registerErrorMessagePackage(db::Connection &connection);
void registerAccountingInconsistencyPackage(db::Connection &connection);
void registerStockQueryPackage(db::Connection &connection);
void registerInventoryItemsPackage(db::Connection &connection);
void registerLabelBlocking(db::Connection &connection);
void registerInventoryFinalization(db::Connection &connection);
void registerCountSnapshot(db::Connection &connection);
void registerCountControlPackage(db::Connection &connection);

} // namespace standin

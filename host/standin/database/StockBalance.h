#pragma once

#include "db/Connection.h"

#include <QHash>

namespace standin {

// Which balance rows to compute; 0 means "all" for the codes.
struct BalanceFilter {
    QString date; // stored date text; the balance includes everything dated on or before that day
    qint64 warehouse = 0;
    qint64 company = 0;
    qint64 product = 0;
};

struct StockAmount {
    double quantity = 0;
    double weight = 0;
};

// The stand-in's stock model (docs/stock-model.md): the balance of a product in a warehouse at a date is its
// labels in stock produced by that day plus the sum of its stock postings dated by that day.
QHash<qint64, StockAmount> warehouseBalance(db::Connection &connection, qint64 warehouse, const QString &date);

// Replaces the session's balance table (korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque).
void loadBalanceTable(db::Connection &connection, const BalanceFilter &filter);

// One stock posting of an inventory correction.
struct StockPosting {
    qint64 product = 0;
    StockAmount amount;
};

// Records inventory corrections dated at the inventory's stock date and tagged with the inventory.
void postInventoryCorrections(db::Connection &connection, qint64 inventoryId, qint64 warehouse,
                              const QString &date, qint64 countNumber, const QList<StockPosting> &postings);

// Removes every posting tagged with the inventory.
void removeInventoryCorrections(db::Connection &connection, qint64 inventoryId);

} // namespace standin

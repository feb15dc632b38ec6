/*
 * Hands out sequence keys, starting at 1 for each name, and table writers that are created on
 * first request and flushed together in that order.
 */
#include "DemoPlant.h"

namespace standin::demo {

Plant::Plant(db::Connection &connection, const DemoFigures &figures, quint32 seed)
    : connection(connection), figures(figures), random(seed), clock(QDate(2025, 3, 10), QTime(7, 30), Qt::UTC)
{
}

qint64 Plant::nextKey(const QString &sequenceName) { return ++lastKeys[sequenceName]; }

RowBatchWriter &Plant::table(const QString &name, const QStringList &columns)
{
    // The columns are part of the key, so the same table asked for with another column list gets a
    // second writer.
    const QString key = name + QLatin1Char('|') + columns.join(QLatin1Char(','));
    auto &writer = tables_[key];
    if (!writer) {
        writer = std::make_shared<RowBatchWriter>(connection, name, columns);
        // One full batch flushes all tables, not just its own, which keeps the writing order. The
        // callback holds this plant's address, so the plant must not be moved or copied.
        writer->batchFull = [this] { flush(); };
        writeOrder_.push_back(writer.get());
    }
    return *writer;
}

void Plant::flush()
{
    for (RowBatchWriter *writer : writeOrder_)
        writer->flush();
}

} // namespace standin::demo

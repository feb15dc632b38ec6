#pragma once

#include "db/Connection.h"

namespace standin {

// Whether the count snapshot of an inventory and count is as the routine would fill it now, kept by the
// triggers of SnapshotWatermarkTriggers.h, so that the routine fills a snapshot again only after something
// it is made of changed.

// Creates the watermark's tables and triggers in a database that lacks them.
void installSnapshotWatermark(db::Connection &connection);

// The watermark of one inventory and count, used inside the routine's transaction.
class SnapshotWatermark {
public:
    SnapshotWatermark(db::Connection &connection, qint64 inventoryId, qint64 count);

    // True when the snapshot has a mark and nothing it is made of changed since.
    bool isCurrent();
    // Called before the snapshot's sources are read: takes the changes noted so far as seen, and tells whether
    // the filling may mark its result (not on a server while a change of the inventory is still uncommitted).
    void beginFilling();
    // Marks the snapshot as just filled, when beginFilling allowed it.
    void endFilling();

private:
    db::Connection &connection_;
    QVariantMap key_;
    bool mayMark_ = false;
};

} // namespace standin

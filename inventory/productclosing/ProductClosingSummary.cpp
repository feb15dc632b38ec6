#include "ProductClosingSummary.h"

#include "framework/forms/FigureStrip.h"
#include "inventory/core/SnapshotPostings.h"

namespace inventory {

framework::FigureStrip *newProductClosingSummary(db::Connection &connection,
                                                 std::function<std::optional<SnapshotOfCount>()> shown,
                                                 QWidget *parent)
{
    auto *strip = new framework::FigureStrip(
        [&connection, shown = std::move(shown)]() -> framework::FigureStrip::Figures {
            const std::optional<SnapshotOfCount> snapshot = shown();
            if (!snapshot)
                return {};
            return PostingSummary::of(snapshotPostings(connection, snapshot->inventoryId, snapshot->count), true).figures();
        },
        parent);
    strip->setObjectName(QStringLiteral("P_Resumo"));
    return strip;
}

} // namespace inventory

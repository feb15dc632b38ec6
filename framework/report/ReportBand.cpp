/*
 * Searches a band's printables by name, the first of equal names winning, and measures how far
 * right the visible ones reach.
 */
#include "ReportBand.h"

#include <algorithm>

namespace framework {

ReportItem *ReportBand::find(const QString &itemName)
{
    for (ReportItem &item : items) {
        if (item.name == itemName)
            return &item;
    }
    return nullptr;
}

double ReportBand::rightEdge() const
{
    double edge = 0;
    for (const ReportItem &item : items) {
        if (item.visible)
            edge = std::max(edge, item.rect.right());
    }
    return edge;
}

} // namespace framework

#pragma once

#include <functional>

class QWidget;

namespace db {
class Query;
}

namespace inventory {

// Shows the product-closing window, maximized and modal over `parent`, for the inventory of the header row
// (the row the list and detail windows share). `finalize` finalizes the chosen count through that row;
// `afterClose` runs once the window is gone, also when an error ended it, so that the opener shows the
// inventory as stored.
void openProductClosing(db::Query &header, QWidget *parent, const std::function<void(int count)> &finalize,
                        const std::function<void()> &afterClose);

} // namespace inventory

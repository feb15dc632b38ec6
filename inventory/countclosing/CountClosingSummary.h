#pragma once

namespace db {
class Query;
}
namespace framework {
class FigureStrip;
}
class QWidget;

namespace inventory {

// The strip under the count-closing window's product grid: what closing the count will post with the marks
// the grid shows, followed as each mark changes. The marked products of the grid are exactly those the
// closing corrects, each from its book at the day closing posts at to its counted amount.
framework::FigureStrip *newCountClosingSummary(db::Query &products, QWidget *parent);

} // namespace inventory

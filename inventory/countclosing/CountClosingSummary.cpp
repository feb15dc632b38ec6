/*
 * Computes the figures of the strip under the product grid from the rows the grid's query holds.
 * On each evaluation the strip asks a shared helper for the marked products and hands them to the
 * posting summary. The helper keeps the book of the posting day between evaluations and reads it
 * again only after the query was reset, so a changed mark costs no new book query.
 */
#include "CountClosingSummary.h"

#include "db/Query.h"
#include "framework/forms/FigureStrip.h"
#include "inventory/core/PostingSummary.h"
#include "inventory/core/StockBalanceLoad.h"

#include <memory>

namespace inventory {

namespace {

// The marked products of the grid, each corrected from its book to its counted amount. The book is the
// grid's balance, at the inventory's date, unless closing posts at another day's: then it is read at that
// day each time the grid loads.
class MarkedProducts {
public:
    explicit MarkedProducts(db::Query &products) : products_(products) {}

    void reloaded() { stale_ = true; }

    QList<MarkedProduct> marked()
    {
        QList<MarkedProduct> marked;
        // A closed query has no rows to sum and may lack the fields looked up below.
        if (!products_.isActive())
            return marked;
        // The book is read at the first request after a reset, with the inventory the query was
        // opened for, and then kept.
        if (stale_) {
            postingDateBook_ = bookAtPostingDate(products_.connection(),
                                                 InventoryId(products_.param(QStringLiteral("ID_INVENTARIO")).value().toDouble()));
            stale_ = false;
        }
        // The column positions are looked up once, before the loop, instead of by name for every
        // row.
        const auto column = [this](const char *name) { return products_.fieldByName(QLatin1String(name)).index(); };
        const int mark = column("ATUALIZAR");
        const int product = column("SEQUENCIAL_PRODUTO");
        const int caseCode = column("CASO");
        const int countedUnits = column("QUANTIDADE_CONTAGEM");
        const int countedKg = column("PESO_CONTAGEM");
        const int bookUnits = column("SALDO_QUANTIDADE");
        const int bookKg = column("SALDO_PESO");
        for (int row = 0; row < products_.recordCount(); ++row) {
            if (products_.valueAt(row, mark).toString() != QLatin1String("1"))
                continue;
            const auto number = [&](int field) { return products_.valueAt(row, field).toDouble(); };
            const qint64 sequence = products_.valueAt(row, product).toLongLong();
            // When a posting-day book exists it replaces the grid's balance entirely; a product
            // missing from it gets default figures, not its grid balance.
            const StockFigures book = postingDateBook_ ? postingDateBook_->value(sequence)
                                                       : StockFigures{number(bookUnits), number(bookKg)};
            // The difference is counted minus book: 12 counted against 10 gives +2, 0 against 5
            // gives -5.
            marked.append({sequence,
                           {number(countedUnits) - book.units, number(countedKg) - book.kg},
                           products_.valueAt(row, caseCode).toString() == QLatin1String("1")});
        }
        return marked;
    }

private:
    db::Query &products_;
    std::optional<QHash<qint64, StockFigures>> postingDateBook_;
    bool stale_ = true;
};

} // namespace

framework::FigureStrip *newCountClosingSummary(db::Query &products, QWidget *parent)
{
    // Both lambdas share this one object, so a reset reaches the very book the figures use, and it
    // lives as long as either lambda.
    auto marked = std::make_shared<MarkedProducts>(products);
    auto *strip = new framework::FigureStrip([marked] { return PostingSummary::of(marked->marked()).figures(); }, parent);
    strip->setObjectName(QStringLiteral("PanelResumo"));
    // Connected before the strip follows the query: Qt calls slots in connection order, so a
    // recalculation tied to the same signal already finds the book stale.
    QObject::connect(&products, &db::Query::wasReset, strip, [marked] { marked->reloaded(); });
    strip->follow(products);
    return strip;
}

} // namespace inventory

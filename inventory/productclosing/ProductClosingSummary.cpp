/*
 * Keeps a summary strip in step with the marks stored for one count, without rereading the whole
 * snapshot after each mark. Signals from the line queries only note what became outdated and ask
 * the strip for a refresh; the reading happens later, when the strip calls figures(). That call
 * updates the per-product map, whole or product by product, and sums it up through PostingSummary.
 */
#include "ProductClosingSummary.h"

#include "db/Query.h"
#include "framework/forms/FigureStrip.h"
#include "inventory/core/SnapshotPostings.h"

#include <QSet>
#include <map>
#include <memory>
#include <utility>

namespace inventory {

namespace {

// Beyond this many products marked by one command, the whole snapshot is read at once rather than each
// product's lines.
constexpr int kProductsReadOneByOne = 50;

// The marked products of the shown snapshot, read whole when the lines load and product by product after
// their marks change.
class MarkedProducts {
public:
    MarkedProducts(db::Connection &connection, std::function<std::optional<SnapshotOfCount>()> shown)
        : connection_(connection), shown_(std::move(shown))
    {
    }

    void follow(db::Query &lines, framework::FigureStrip &strip)
    {
        // The strip is the context object, so the connection ends with it; the captured this stays
        // alive through the strip's own figures callback.
        QObject::connect(&lines, &db::Query::wasReset, &strip, [this, &strip] {
            stale_ = true;
            strip.refreshSoon();
        });
        QObject::connect(&lines, &db::Query::rowChanged, &strip, [this, &lines, &strip](int row) {
            // Collects products rather than rows, so several changed lines of one product cost a
            // single read.
            changed_.insert(lines.valueAt(row, lines.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).index()).toLongLong());
            strip.refreshSoon();
        });
    }

    framework::FigureStrip::Figures figures()
    {
        const std::optional<SnapshotOfCount> snapshot = shown_();
        // Without a snapshot the strip is empty, and the pending changes stay noted for the next
        // call that has one.
        if (!snapshot)
            return {};
        // Reading single products works only on top of a complete map of the same inventory and
        // count. With 50 changed products they are still read one by one; with 51 the whole
        // snapshot is read.
        if (stale_ || changed_.size() > kProductsReadOneByOne || snapshot->inventoryId != read_.inventoryId
            || snapshot->count != read_.count)
            readWhole(*snapshot);
        else
            readChanged(*snapshot);
        // Reached only once the read succeeded; after an exception the changed products are still
        // pending.
        changed_.clear();
        QList<MarkedProduct> marked;
        for (const auto &[product, figures] : products_)
            marked << figures;
        return PostingSummary::of(marked, true).figures();
    }

private:
    void readWhole(const SnapshotOfCount &snapshot)
    {
        products_.clear();
        for (const MarkedProduct &product : snapshotPostings(connection_, snapshot.inventoryId, snapshot.count))
            products_[product.product] = product;
        read_ = snapshot;
        stale_ = false;
    }
    void readChanged(const SnapshotOfCount &snapshot)
    {
        for (const qint64 product : std::as_const(changed_)) {
            // A product without a posting any more, for example once its marks are cleared, must
            // leave the map or its old figures would stay in the sum.
            if (const auto figures = snapshotPostingOf(connection_, snapshot.inventoryId, snapshot.count, product))
                products_[product] = *figures;
            else
                products_.erase(product);
        }
    }

    db::Connection &connection_;
    std::function<std::optional<SnapshotOfCount>()> shown_;
    // In product order, as the whole snapshot reads them.
    std::map<qint64, MarkedProduct> products_;
    SnapshotOfCount read_;
    QSet<qint64> changed_;
    // Starts true so that the first call fills the map before any product is read singly.
    bool stale_ = true;
};

} // namespace

framework::FigureStrip *newProductClosingSummary(db::Connection &connection,
                                                 std::function<std::optional<SnapshotOfCount>()> shown,
                                                 std::initializer_list<db::Query *> lines, QWidget *parent)
{
    // Shared because the strip's callback must be copyable and has to keep the object alive after
    // this function returns; the slots connected in follow() hold only a plain pointer to it.
    auto products = std::make_shared<MarkedProducts>(connection, std::move(shown));
    auto *strip = new framework::FigureStrip([products] { return products->figures(); }, parent);
    strip->setObjectName(QStringLiteral("P_Resumo"));
    // All the queries feed one object, so a mark made in any of the views updates the same
    // figures.
    for (db::Query *query : lines)
        products->follow(*query, *strip);
    return strip;
}

} // namespace inventory

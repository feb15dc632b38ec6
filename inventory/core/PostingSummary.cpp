/*
 * Adds up the corrections of the marked products into totals and turns these into captioned texts.
 * of() makes one pass over the products, and figures() only formats what that pass left.
 */
#include "PostingSummary.h"

#include "db/FieldFormat.h"

#include <cmath>

namespace inventory {

namespace {

// The tolerance below which the host's package treats a correction as none.
constexpr double kZeroTolerance = 1e-9;

// As the closing grids show them.
QString units(double value) { return db::formatNumber(value, QStringLiteral(",0")); }
QString kilos(double value) { return db::formatNumber(value, QStringLiteral(",#0.00")); }

} // namespace

bool PostingSummary::isZero(const StockFigures &figures)
{
    return std::abs(figures.units) < kZeroTolerance && std::abs(figures.kg) < kZeroTolerance;
}

PostingSummary PostingSummary::of(const QList<MarkedProduct> &marked, bool split)
{
    PostingSummary summary;
    summary.split = split;
    for (const MarkedProduct &product : marked) {
        // Counted before the zero check, so a product without reads counts here even when its
        // correction is zero.
        if (product.withoutReads)
            ++summary.withoutReads;
        if (isZero(product.correction))
            continue;
        ++summary.changedProducts;
        // Units and kilos choose their side separately: a correction of +2 units and -1.5 kg adds
        // 2 to up.units and 1.5 to down.kg.
        const StockFigures &change = product.correction;
        (change.units > 0 ? summary.up.units : summary.down.units) += std::abs(change.units);
        (change.kg > 0 ? summary.up.kg : summary.down.kg) += std::abs(change.kg);
        if (product.hasSplit) {
            const double explained = product.split.explainedKg();
            summary.explainedKg += std::abs(explained);
            // With a correction of -10 kg, 12 kg missing and 3 kg misplaced, the labels explain
            // -9: 9 goes to the explained kilos and 1 to the unexplained.
            summary.unexplainedKg += std::abs(change.kg - explained);
        }
    }
    return summary;
}

QList<std::pair<QString, QString>> PostingSummary::figures() const
{
    QList<std::pair<QString, QString>> figures = {
        {tr("Produtos alterados"), QString::number(changedProducts)},
        {tr("Entrada"), tr("%1 un. / %2 kg").arg(units(up.units), kilos(up.kg))},
        {tr("Saída"), tr("%1 un. / %2 kg").arg(units(down.units), kilos(down.kg))},
        {tr("Sem leitura (zerados)"), QString::number(withoutReads)},
    };
    if (split) {
        figures.append(std::pair(tr("kg explicados"), kilos(explainedKg)));
        figures.append(std::pair(tr("kg não explicados"), kilos(unexplainedKg)));
    }
    return figures;
}

} // namespace inventory

#include "CountClosingSummary.h"

#include "db/Query.h"
#include "framework/forms/FigureStrip.h"
#include "inventory/core/PostingSummary.h"

namespace inventory {

namespace {

QList<MarkedProduct> markedProducts(db::Query &products)
{
    QList<MarkedProduct> marked;
    if (!products.isActive())
        return marked;
    const auto column = [&products](const char *name) { return products.fieldByName(QLatin1String(name)).index(); };
    const int mark = column("ATUALIZAR");
    const int product = column("SEQUENCIAL_PRODUTO");
    const int caseCode = column("CASO");
    const int countedUnits = column("QUANTIDADE_CONTAGEM");
    const int countedKg = column("PESO_CONTAGEM");
    const int bookUnits = column("SALDO_QUANTIDADE");
    const int bookKg = column("SALDO_PESO");
    for (int row = 0; row < products.recordCount(); ++row) {
        if (products.valueAt(row, mark).toString() != QLatin1String("1"))
            continue;
        const auto number = [&](int field) { return products.valueAt(row, field).toDouble(); };
        marked.append({products.valueAt(row, product).toLongLong(),
                       {number(countedUnits) - number(bookUnits), number(countedKg) - number(bookKg)},
                       products.valueAt(row, caseCode).toString() == QLatin1String("1")});
    }
    return marked;
}

} // namespace

framework::FigureStrip *newCountClosingSummary(db::Query &products, QWidget *parent)
{
    auto *strip = new framework::FigureStrip(
        [&products] { return PostingSummary::of(markedProducts(products)).figures(); }, parent);
    strip->setObjectName(QStringLiteral("PanelResumo"));
    strip->follow(products);
    return strip;
}

} // namespace inventory

#pragma once

#include "ProductClosingRules.h"
#include "ProductClosingService.h"
#include "db/Query.h"
#include "inventory/core/InventoryId.h"
#include "inventory/core/InventoryState.h"

#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace inventory {

// The queries of the product-closing window on one connection: the inventory row, the chambers of the
// snapshot and the three line queries, each named as the window's components so that tools find them.
// Opening one sets its parameters from the arguments; nothing here shows anything. A product or pallet line
// posted has its mark written into the snapshot at once, as one statement, so a session without the window
// marks lines as its check boxes do.
class ProductClosingLines : public QObject {

public:
    // The mark column of the product and pallet lines.
    static constexpr const char *kMarkField = "ATUALIZAR_CONFORME_CONTAGEM";

    explicit ProductClosingLines(db::Connection &connection, QObject *parent = nullptr);

    db::Query Q_InventarioProduto;
    db::Query Q_Camaras;
    db::Query Q_Contagem;
    db::Query Q_ProdutoPallet;
    db::Query Q_ProdutoEtiqueta;
    // Beside each product line, why its labels differ from the book (closing_sql::lineSplit).
    db::Query Q_DivergenciaLinha;

    void openInventory(InventoryId inventoryId);
    // The chambers of the count's snapshot rows counted by pallet or address.
    void openChambers(InventoryId inventoryId, int count);
    // `chamber`: 0 for every chamber, -1 for rows without chamber. `divergence`: 0 divergent lines,
    // 1 identical lines, 2 all.
    void openProductLines(InventoryId inventoryId, int count, double chamber, int divergence);
    // The split of the count's product lines, to be read after the lines each time they are: the lines' marks
    // are part of its key.
    void openLineSplit(InventoryId inventoryId, int count, double chamber);
    // The pallet lines and the labels beneath them.
    void openPalletLines(InventoryId inventoryId, int count, double chamber);
    // The line queries the layout of the situation shows, of its selected count and of the chamber.
    closing::Layout openLines(const closing::Situation &situation, double chamber);
    // Closes the line queries and the lines' split.
    void closeLines();

    // The pallet lines while they are open, else the product lines.
    db::Query &shownLines();
    // The shown line takes the mark and posts, as when its check box is clicked.
    void markLine(int mark);
    // The mark of the shown line, empty when it has none.
    QVariant lineMark();
    // Every shown line takes the mark `markAfter` gives for its own and posts, from the first line; the
    // statements that write the marks are returned in the lines' order instead of run. The lines end on the
    // first one.
    QList<ProductClosingService::MarkStatement> markEveryLine(const std::function<int(const QVariant &)> &markAfter);

    // Inventory row fields.
    InventoryId inventoryId();
    InventoryState state();
    closing::Mode mode();
    int plannedCounts();
    int releasedCount();
    int lastCountedCount();
    bool palletCorrection();
    // The inventory row with the window's choice of count and of divergent or identical lines.
    closing::Situation situation(int selectedCount, bool divergentSelected);
    // The release and finalize commands once the lines of the situation's count loaded.
    closing::Commands commands(const closing::Situation &situation);

private:
    // The statement of the posted line's mark, run at once or kept while every line is marked.
    void writeMark(ProductClosingService::MarkStatement statement);
    ProductClosingService::MarkStatement productMark();
    ProductClosingService::MarkStatement palletMark();
    void prepare(db::Query &query, const char *name, const QStringList &lines);
    static void bindLineParameters(db::Query &query, InventoryId inventoryId, int count, double chamber);
    int rowInteger(const char *field);

    ProductClosingService service_;
    std::optional<QList<ProductClosingService::MarkStatement>> keptMarks_;
};

} // namespace inventory

/*
 * Opens the inventory row, chambers, product or pallet lines and labels for closing, and turns
 * marks on lines into statements. openInventory comes first: openLines and the row accessors take
 * the inventory id, mode and counts from its row. situation() condenses that row with the caller's
 * choices, openLines() opens the matching queries, and shownLines() tells by the open pallet query
 * which set is in use. Marking posts the line in memory; the afterPost handler builds the
 * statement, and writeMark runs it at once or collects it during markEveryLine.
 */
#include "ProductClosingLines.h"

#include "ProductClosingQueries.h"

namespace inventory {

namespace {

const QString kWeightFormat = QStringLiteral(",#0.000");
const QString kMark = QLatin1String(ProductClosingLines::kMarkField);

// Returned as a variant, not converted to a number, so that an empty chamber or pallet is not
// turned into 0 on its way to the statement.
QVariant field(db::Query &query, const char *name) { return query.fieldByName(QLatin1String(name)).value(); }

int markOf(db::Query &line) { return int(line.fieldByName(kMark).asInteger()); }

// findField yields null for a column the query lacks, so one list of names serves line queries
// with different columns.
void setWeightFormats(db::Query &query)
{
    for (const char *name : {"PESO_ESTOQUE", "PESO_CONTAGEM", "FALTA_PESO", "FORA_PESO", "SEM_ESTOQUE_PESO"})
        if (db::Field *field = query.findField(QLatin1String(name)))
            field->setDisplayFormat(kWeightFormat);
}

} // namespace

ProductClosingLines::ProductClosingLines(db::Connection &connection, QObject *parent)
    : QObject(parent), service_(connection)
{
    for (db::Query *query :
         {&Q_InventarioProduto, &Q_Camaras, &Q_Contagem, &Q_ProdutoPallet, &Q_ProdutoEtiqueta, &Q_DivergenciaLinha})
        query->setConnection(&connection);
    prepare(Q_InventarioProduto, "Q_InventarioProduto", closing_sql::inventoryRow());
    prepare(Q_Camaras, "Q_Camaras", closing_sql::chambers());
    prepare(Q_Contagem, "Q_Contagem", closing_sql::productLines());
    prepare(Q_ProdutoPallet, "Q_ProdutoPallet", closing_sql::palletLines());
    prepare(Q_ProdutoEtiqueta, "Q_ProdutoEtiqueta", closing_sql::labels());
    prepare(Q_DivergenciaLinha, "Q_DivergenciaLinha", closing_sql::lineSplit());
    // The marks live in the snapshot: a line is posted in memory only, and its post writes the mark by a statement.
    Q_Contagem.setCachedUpdates(true);
    Q_ProdutoPallet.setCachedUpdates(true);
    Q_Contagem.events().afterPost = [this](db::Query &) { writeMark(productMark()); };
    Q_ProdutoPallet.events().afterPost = [this](db::Query &) { writeMark(palletMark()); };
}

void ProductClosingLines::writeMark(ProductClosingService::MarkStatement statement)
{
    // keptMarks_ holds a list only while markEveryLine runs; an empty optional means run now,
    // which differs from an engaged list that has no statements yet.
    if (keptMarks_)
        keptMarks_->append(std::move(statement));
    else
        service_.writeMark(statement);
}

ProductClosingService::MarkStatement ProductClosingLines::productMark()
{
    db::Query &line = Q_Contagem;
    return ProductClosingService::productLineMark(inventoryId(), field(line, "SEQUENCIAL_PRODUTO"), markOf(line),
                                                  palletCorrection(), field(line, "ID_CAMARA_ESTOQUE"),
                                                  field(line, "ID_PALLET_ESTOQUE"));
}

ProductClosingService::MarkStatement ProductClosingLines::palletMark()
{
    db::Query &line = Q_ProdutoPallet;
    return ProductClosingService::palletLineMark(inventoryId(), field(line, "SEQUENCIAL_PRODUTO"), markOf(line),
                                                 field(line, "ID_END_ALMOXARIFADO_ESTOQUE"),
                                                 field(line, "ID_PALLET_ESTOQUE"), field(line, "ID_CAMARA_ESTOQUE"));
}

void ProductClosingLines::prepare(db::Query &query, const char *name, const QStringList &lines)
{
    // Makes the query a named child of this object. The queries are also members, and members are
    // destroyed before the QObject base, so the base finds none of them left to delete.
    query.setParent(this);
    query.setObjectName(QLatin1String(name));
    query.sql().setLines(lines);
}

void ProductClosingLines::openInventory(InventoryId inventoryId)
{
    Q_InventarioProduto.close();
    Q_InventarioProduto.param(QStringLiteral("id_inventario")).setAsFloat(inventoryId);
    Q_InventarioProduto.open();
}

void ProductClosingLines::openChambers(InventoryId inventoryId, int count)
{
    Q_Camaras.close();
    Q_Camaras.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(inventoryId);
    Q_Camaras.param(QStringLiteral("NUMERO_CONTAGEM")).setAsFloat(count);
    Q_Camaras.open();
}

// Closes the query before binding, so callers only have to open it afterwards; the product,
// pallet, label and split queries share these three parameters.
void ProductClosingLines::bindLineParameters(db::Query &query, InventoryId inventoryId, int count, double chamber)
{
    query.close();
    query.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(inventoryId);
    query.param(QStringLiteral("NUMERO_CONTAGEM")).setAsFloat(count);
    query.param(QStringLiteral("ID_CAMARA")).setAsFloat(chamber);
}

void ProductClosingLines::openProductLines(InventoryId inventoryId, int count, double chamber, int divergence)
{
    bindLineParameters(Q_Contagem, inventoryId, count, chamber);
    Q_Contagem.param(QStringLiteral("DIVERGENCIA")).setAsInteger(divergence);
    Q_Contagem.open();
    setWeightFormats(Q_Contagem);
}

void ProductClosingLines::openLineSplit(InventoryId inventoryId, int count, double chamber)
{
    bindLineParameters(Q_DivergenciaLinha, inventoryId, count, chamber);
    Q_DivergenciaLinha.open();
    setWeightFormats(Q_DivergenciaLinha);
}

void ProductClosingLines::openPalletLines(InventoryId inventoryId, int count, double chamber)
{
    // Both queries are closed and bound before either opens, so neither opens while the other
    // still holds rows of an earlier chamber or count.
    bindLineParameters(Q_ProdutoPallet, inventoryId, count, chamber);
    bindLineParameters(Q_ProdutoEtiqueta, inventoryId, count, chamber);
    Q_ProdutoPallet.open();
    Q_ProdutoEtiqueta.open();
    setWeightFormats(Q_ProdutoEtiqueta);
}

closing::Layout ProductClosingLines::openLines(const closing::Situation &situation, double chamber)
{
    const closing::Layout layout = closing::layoutOf(situation);
    // Everything is closed first because shownLines() goes by whether the pallet query is open:
    // left open from an earlier pallet view, it would hide the product lines. The line split stays
    // closed here; openLineSplit is a separate call after the lines.
    closeLines();
    if (layout.palletView) {
        openPalletLines(inventoryId(), situation.selectedCount, chamber);
    } else {
        // With the selector visible, divergentSelected true gives 0 and false gives 1; without the
        // selector the choice is ignored and 2 loads both kinds.
        const int divergence = layout.viewSelectorVisible ? (situation.divergentSelected ? 0 : 1) : 2;
        openProductLines(inventoryId(), situation.selectedCount, chamber, divergence);
    }
    return layout;
}

void ProductClosingLines::closeLines()
{
    Q_Contagem.close();
    Q_DivergenciaLinha.close();
    Q_ProdutoEtiqueta.close();
    Q_ProdutoPallet.close();
}

db::Query &ProductClosingLines::shownLines() { return Q_ProdutoPallet.isActive() ? Q_ProdutoPallet : Q_Contagem; }

// post() fires afterPost, which writes or collects the mark; setting the field alone would change
// nothing in the database.
void ProductClosingLines::markLine(int mark)
{
    db::Query &lines = shownLines();
    lines.edit();
    lines.fieldByName(kMark).setValue(mark);
    lines.post();
}

QVariant ProductClosingLines::lineMark() { return shownLines().fieldByName(kMark).value(); }

QList<ProductClosingService::MarkStatement>
ProductClosingLines::markEveryLine(const std::function<int(const QVariant &)> &markAfter)
{
    db::Query &lines = shownLines();
    // Engaging the list redirects the statement of each post into it: three lines give three
    // statements, and none is run here.
    keptMarks_.emplace();
    try {
        for (lines.first(); !lines.eof(); lines.next())
            markLine(markAfter(lineMark()));
    } catch (...) {
        // Without the reset, later single marks would keep being collected instead of written.
        keptMarks_.reset();
        throw;
    }
    lines.first();
    // The exchange empties the member and hands over the list, so the next post writes its mark at
    // once again.
    return *std::exchange(keptMarks_, std::nullopt);
}

InventoryId ProductClosingLines::inventoryId() { return Q_InventarioProduto.fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger(); }

int ProductClosingLines::rowInteger(const char *field)
{
    return int(Q_InventarioProduto.fieldByName(QLatin1String(field)).asInteger());
}

InventoryState ProductClosingLines::state() { return stateOf(Q_InventarioProduto); }

closing::Mode ProductClosingLines::mode()
{
    return closing::modeOf(rowInteger("REALIZAR_CONTAGEM_PALLET"), rowInteger("REALIZAR_CONTAGEM_ENDERECO"));
}

int ProductClosingLines::plannedCounts() { return rowInteger("NUMERO_CONTAGEM"); }
int ProductClosingLines::releasedCount() { return rowInteger("NUMERO_CONTAGEM_LIBERADA"); }
int ProductClosingLines::lastCountedCount() { return rowInteger("ULTIMA_CONTAGEM"); }

bool ProductClosingLines::palletCorrection()
{
    return Q_InventarioProduto.fieldByName(QStringLiteral("TIPO_OPERACAO")).asString() == QLatin1String("P");
}

closing::Situation ProductClosingLines::situation(int selectedCount, bool divergentSelected)
{
    closing::Situation s;
    s.mode = mode();
    s.palletCorrection = palletCorrection();
    s.finalized = state() == InventoryState::Finalizado;
    s.plannedCounts = plannedCounts();
    s.releasedCount = releasedCount();
    s.selectedCount = selectedCount;
    s.divergentSelected = divergentSelected;
    return s;
}

closing::Commands ProductClosingLines::commands(const closing::Situation &situation)
{
    // In the pallet view opened by openLines the product query is closed, so the last argument is
    // false there.
    return closing::commandsOf(situation, service_.countRecorded(inventoryId(), situation.selectedCount),
                               Q_Contagem.isActive() && !Q_Contagem.isEmpty());
}

} // namespace inventory

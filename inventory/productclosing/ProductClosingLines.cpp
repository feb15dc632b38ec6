#include "ProductClosingLines.h"

#include "ProductClosingQueries.h"

namespace inventory {

namespace {

const QString kWeightFormat = QStringLiteral(",#0.000");

void setWeightFormats(db::Query &query)
{
    for (const char *name : {"PESO_ESTOQUE", "PESO_CONTAGEM"})
        if (db::Field *field = query.findField(QLatin1String(name)))
            field->setDisplayFormat(kWeightFormat);
}

} // namespace

ProductClosingLines::ProductClosingLines(db::Connection &connection, QObject *parent) : QObject(parent)
{
    for (db::Query *query : {&Q_InventarioProduto, &Q_Camaras, &Q_Contagem, &Q_ProdutoPallet, &Q_ProdutoEtiqueta})
        query->setConnection(&connection);
    prepare(Q_InventarioProduto, "Q_InventarioProduto", closing_sql::inventoryRow());
    prepare(Q_Camaras, "Q_Camaras", closing_sql::chambers());
    prepare(Q_Contagem, "Q_Contagem", closing_sql::productLines());
    prepare(Q_ProdutoPallet, "Q_ProdutoPallet", closing_sql::palletLines());
    prepare(Q_ProdutoEtiqueta, "Q_ProdutoEtiqueta", closing_sql::labels());
    // The marks live in the snapshot: the lines are posted in the window only and written by statements.
    Q_Contagem.setCachedUpdates(true);
    Q_ProdutoPallet.setCachedUpdates(true);
}

void ProductClosingLines::prepare(db::Query &query, const char *name, const QStringList &lines)
{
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

void ProductClosingLines::openPalletLines(InventoryId inventoryId, int count, double chamber)
{
    bindLineParameters(Q_ProdutoPallet, inventoryId, count, chamber);
    bindLineParameters(Q_ProdutoEtiqueta, inventoryId, count, chamber);
    Q_ProdutoPallet.open();
    Q_ProdutoEtiqueta.open();
    setWeightFormats(Q_ProdutoEtiqueta);
}

void ProductClosingLines::closeLines()
{
    Q_Contagem.close();
    Q_ProdutoEtiqueta.close();
    Q_ProdutoPallet.close();
}

InventoryId ProductClosingLines::inventoryId() { return Q_InventarioProduto.fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger(); }

int ProductClosingLines::rowInteger(const char *field)
{
    return int(Q_InventarioProduto.fieldByName(QLatin1String(field)).asInteger());
}

InventoryState ProductClosingLines::state() { return stateOf(Q_InventarioProduto); }
int ProductClosingLines::plannedCounts() { return rowInteger("NUMERO_CONTAGEM"); }
int ProductClosingLines::releasedCount() { return rowInteger("NUMERO_CONTAGEM_LIBERADA"); }
int ProductClosingLines::lastCountedCount() { return rowInteger("ULTIMA_CONTAGEM"); }

bool ProductClosingLines::palletCorrection()
{
    return Q_InventarioProduto.fieldByName(QStringLiteral("TIPO_OPERACAO")).asString() == QLatin1String("P");
}

} // namespace inventory

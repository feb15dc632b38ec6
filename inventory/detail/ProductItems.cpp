/*
 * Supplies the product side of the item list: its SQL, its search and the checks around post and
 * delete. A code, typed or picked in the search, goes through setCode, which looks up the product
 * and fills its sequence and description. Posting checks the code again and either aborts with a
 * message or lets the base list write the row. Deleting first refuses counted items, then removes
 * the item's occurrences before the row itself.
 */
#include "ProductItems.h"

#include "db/DbError.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/grids/DataGrid.h"
#include "framework/search/OrderedSearchDialog.h"
#include "framework/ui/MessageService.h"
#include "inventory/core/Captions.h"

namespace inventory {

ProductItems::ProductItems(ItemListHost host, QWidget *gridParent)
    : ItemList(std::move(host), QStringLiteral("CODIGO_PRODUTO"), gridParent)
{
    defineStatements();
    grid().setObjectName(QStringLiteral("cxGridProduto"));
    // Qualified because virtual dispatch does not go beyond this class during construction; the
    // columns are set before the query is attached.
    ProductItems::retranslate();
    grid().setFooterSummaries(
        {{QStringLiteral("CODIGO_PRODUTO"), framework::GridSummary::Kind::Count, QStringLiteral(",0")}});
    grid().setColumnsFitWidth(true);
    grid().setQuery(&query_);
}

void ProductItems::retranslate()
{
    grid().setColumns({{QStringLiteral("CODIGO_PRODUTO"), tr("Código")},
                       {QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição")}});
}

void ProductItems::defineStatements()
{
    query_.setObjectName(QStringLiteral("Q_InventarioProduto"));
    query_.sql().setLines({QStringLiteral("SELECT /*PRG #8262*/ ip.*, p.codigo_produto, p.descricao descricao_produto"),
                           QStringLiteral("  FROM korva_pcp.inventario_produto ip, korva_ven.produto p"),
                           QStringLiteral(" WHERE p.sequencial_produto = ip.sequencial_produto"),
                           QStringLiteral("   AND ip.id_inventario = :id_inventario")});
    // The update writes only the item table's own columns; CODIGO_PRODUTO and DESCRICAO_PRODUTO
    // come from the joined product table.
    updates_.modifySql() = {QStringLiteral("UPDATE /*PRG #8262*/ korva_pcp.inventario_produto"),
                            QStringLiteral("   SET id_inventario_produto = :id_inventario_produto,"),
                            QStringLiteral("       id_inventario = :id_inventario,"),
                            QStringLiteral("       sequencial_produto = :sequencial_produto"),
                            QStringLiteral(" WHERE id_inventario_produto = :OLD_id_inventario_produto")};
    updates_.insertSql() = ItemsService::kInsertProduct;
    updates_.deleteSql() = {QStringLiteral("DELETE /*PRG #8262*/ FROM korva_pcp.inventario_produto"),
                            QStringLiteral(" WHERE id_inventario_produto = :OLD_id_inventario_produto")};
    // A new row takes its key from the sequence and its inventory from the header before a code is
    // entered, so beforePost already has an item id to pass to the check.
    query_.events().onNewRecord = [this](db::Query &query) {
        query.fieldByName(QStringLiteral("ID_INVENTARIO_PRODUTO"))
            .setValue(korva::RetornaSequencial(QStringLiteral("KORVA_PCP.SQ_INVENTARIO_PRODUTO")));
        query.fieldByName(QStringLiteral("ID_INVENTARIO")).setValue(inventoryId());
    };
    query_.events().beforePost = [this](db::Query &) { beforePost(); };
    query_.events().beforeDelete = [this](db::Query &) { beforeDelete(); };
}

void ProductItems::search()
{
    // The NOT EXISTS clause offers only products that are not yet in this inventory.
    framework::TF_PesquisaGlobal5 dialog(host_.window);
    const QVariant code = dialog.Open(
        QStringLiteral("SELECT /*PRG #8262*/ P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\""
                       "  FROM KORVA_VEN.PRODUTO P"
                       " WHERE NOT EXISTS (SELECT 1 FROM KORVA_PCP.INVENTARIO_PRODUTO IP"
                       "                    WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
                       "                      AND IP.ID_INVENTARIO = %1)")
            .arg(inventoryId()),
        1, 2, 3, framework::pgWordSearch, QStringLiteral("Descrição"));
    if (db::isNull(code))
        return;
    editRow();
    setCode(code.toString());
}

void ProductItems::setCode(const QString &code)
{
    query_.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(code);
    CarregaDadosProduto();
}

void ProductItems::CarregaDadosProduto()
{
    const std::optional<ItemsService::Product> product =
        service().findProduct(query_.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString());
    // A code that finds no product clears both fields, so the previous product's sequence and
    // description cannot stay beside the new code. Changing a row from a known code to an unknown
    // one thus leaves SEQUENCIAL_PRODUTO null until another code is entered.
    query_.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(product ? QVariant(product->sequence) : QVariant());
    query_.fieldByName(QStringLiteral("DESCRICAO_PRODUTO")).setValue(product ? QVariant(product->description) : QVariant());
}

double ProductItems::itemId() { return query_.fieldByName(QStringLiteral("ID_INVENTARIO_PRODUTO")).asFloat(); }

void ProductItems::beforePost()
{
    const QString code = query_.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
    // Each refusal shows its message and throws db::Abort; results outside the three cases let the
    // post go on to afterPost, where the row is written.
    switch (service().checkProduct(inventoryId(), itemId(), code)) {
    case ItemCheck::NoCode:
        ui::showWarning(tr("Informe o produto para poder gravar o item !"), captionWarning());
        throw db::Abort();
    case ItemCheck::Unknown:
        // A code that names no product would only fail later on the database's constraint.
        ui::showWarning(tr("Produto ") + code + tr(" não cadastrado no Sistema!"), captionWarning());
        throw db::Abort();
    case ItemCheck::AlreadyIncluded:
        ui::showError(tr("O produto ") + code + tr(" já foi incluído no inventário!!!"));
        throw db::Abort();
    default:
        return;
    }
}

bool ProductItems::uncounted() { return service().productUncounted(itemId()); }

void ProductItems::beforeDelete()
{
    const double product = query_.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
    if (service().checkProductRemoval(itemId(), product, headerState()) == ItemCheck::Counted) {
        ui::showError(tr("Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo."));
        throw db::Abort();
    }
    // Runs before the row's own DELETE, which is sent only from afterDelete; a counted item does
    // not get here because the abort above leaves the method.
    service().deleteProductOccurrences(itemId());
}

void ProductItems::includeAllOfWarehouse()
{
    try {
        service().includeAllProductsOfWarehouse(inventoryId());
    } catch (...) {
        // The list is read again on failure too, so that the grid shows what the inventory holds
        // now, and the caller still gets the exception.
        reopen();
        throw;
    }
    reopen();
}

} // namespace inventory

/*
 * Maintains the list of addresses in an inventory, shown in a grid grouped by chamber. A code,
 * typed or picked in the search, is resolved by ConfereEndereco, which copies the address's id and
 * descriptive fields into the current row. The query's events then apply the rules: a new row gets
 * its keys, posting is refused for a missing or repeated address, and deleting is refused once the
 * address has been counted. Handlers refuse by showing a message and throwing db::Abort, so the
 * steps after them do not run.
 */
#include "AddressItems.h"

#include "db/DbError.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/grids/DataGrid.h"
#include "framework/search/OrderedSearchDialog.h"
#include "framework/ui/MessageService.h"
#include "inventory/core/Captions.h"

namespace inventory {

// The statements are defined before the query is handed to the grid. The qualified retranslate
// call states that this class's version runs during construction, whatever a derived class may
// override.
AddressItems::AddressItems(ItemListHost host, QWidget *gridParent)
    : ItemList(std::move(host), QStringLiteral("CODIGO_ENDERECO"), gridParent)
{
    defineStatements();
    grid().setObjectName(QStringLiteral("cxGridEndereco"));
    AddressItems::retranslate();
    grid().setFooterSummaries(
        {{QStringLiteral("CODIGO_ENDERECO"), framework::GridSummary::Kind::Count, QStringLiteral(",0")}});
    grid().setColumnsFitWidth(true);
    grid().setQuery(&query_);
    grid().setGroupField(QStringLiteral("DESCRICAO_CAMARA"));
}

void AddressItems::retranslate()
{
    grid().setColumns({{QStringLiteral("CODIGO_ENDERECO"), tr("ID Endereço")},
                       {QStringLiteral("DESCRICAO_ENDERECO"), tr("Descrição")},
                       {QStringLiteral("DESCRICAO_CAMARA"), tr("Câmara"), false, {}, false},
                       {QStringLiteral("RUA"), tr("Rua")},
                       {QStringLiteral("COLUNA"), tr("Coluna")},
                       {QStringLiteral("NIVEL"), tr("Nível")},
                       {QStringLiteral("APTO"), tr("Apto")}});
}

void AddressItems::defineStatements()
{
    query_.setObjectName(QStringLiteral("Q_InventarioEndereco"));
    query_.sql().setLines(
        {QStringLiteral("SELECT ie.id_inventario_endereco, ie.id_inventario, ie.codigo_almoxarifado,"),
         QStringLiteral("       ie.id_endereco_almoxarifado, e.busca codigo_endereco, e.descricao descricao_endereco,"),
         QStringLiteral("       e.id_camara, c.codigo_camara, c.codigo_camara||' - '||c.descricao descricao_camara,"),
         QStringLiteral("       ") + kAddressComponents,
         QStringLiteral("  FROM korva_pcp.inventario_endereco ie"),
         QStringLiteral("  JOIN korva_mat.endereco_almoxarifado e ON e.id_endereco_almoxarifado = ie.id_endereco_almoxarifado"),
         QStringLiteral("                                       AND e.codigo_almoxarifado = ie.codigo_almoxarifado"),
         QStringLiteral("  JOIN korva_mat.camara c ON c.id_camara = e.id_camara"),
         QStringLiteral(" WHERE ie.privado = 0"),
         QStringLiteral("   AND ie.id_inventario = :id_inventario"),
         QStringLiteral(" ORDER BY e.id_camara, e.busca")});
    // The select joins three tables, but only inventario_endereco is written. Its descriptive
    // columns come from the joins and are absent here. The OLD_ parameter finds the row by the key
    // it had before the edit.
    updates_.modifySql() = {QStringLiteral("UPDATE korva_pcp.inventario_endereco"),
                            QStringLiteral("   SET id_inventario_endereco = :id_inventario_endereco, id_inventario = :id_inventario,"),
                            QStringLiteral("       codigo_almoxarifado = :codigo_almoxarifado,"),
                            QStringLiteral("       id_endereco_almoxarifado = :id_endereco_almoxarifado"),
                            QStringLiteral(" WHERE id_inventario_endereco = :OLD_id_inventario_endereco")};
    updates_.insertSql() = ItemsService::kInsertAddress;
    updates_.deleteSql() = {QStringLiteral("DELETE FROM korva_pcp.inventario_endereco"),
                            QStringLiteral(" WHERE id_inventario_endereco = :OLD_id_inventario_endereco")};
    // The sequence number is drawn when the row is created, not when it is stored, so beforePost
    // already has an ID_INVENTARIO_ENDERECO to pass to the duplicate check.
    query_.events().onNewRecord = [this](db::Query &query) {
        query.fieldByName(QStringLiteral("ID_INVENTARIO_ENDERECO"))
            .setValue(korva::RetornaSequencial(QStringLiteral("KORVA_PCP.SQ_INVENTARIO_ENDERECO")));
        query.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(headerValue("CODIGO_ALMOXARIFADO"));
        query.fieldByName(QStringLiteral("ID_INVENTARIO")).setValue(inventoryId());
    };
    query_.events().beforePost = [this](db::Query &) { beforePost(); };
    // The handler already installed is copied into the lambda before the assignment replaces it,
    // and it runs first; dropping the capture would lose its work.
    query_.events().afterPost = [this, base = query_.events().afterPost](db::Query &query) {
        base(query);
        afterPost();
    };
    query_.events().beforeDelete = [this](db::Query &) { beforeDelete(); };
}

void AddressItems::reopen()
{
    ItemList::reopen();
    grid().expandAllGroups();
}

// Offers active addresses of active chambers in the header's warehouse, leaving out the
// operation's own address. Addresses already in the inventory are still listed; beforePost turns
// those away.
void AddressItems::search()
{
    framework::TF_PesquisaGlobal5 dialog(host_.window);
    const QVariant code = dialog.Open(
        QStringLiteral("SELECT e.busca \"Código End.\", e.descricao \"Descrição End.\", c.codigo_camara \"Código Câmara\","
                       " c.descricao \"Descrição Câmara\", c.id_camara \"Id Câmara\""
                       "  FROM korva_mat.endereco_almoxarifado e, korva_mat.camara c"
                       " WHERE c.id_camara = e.id_camara"
                       "   AND e.id_endereco_almoxarifado <> %1"
                       "   AND c.ativo = 1"
                       "   AND e.codigo_almoxarifado = %2"
                       "   AND e.ativo = 1"
                       " GROUP BY e.busca, e.descricao, c.codigo_camara, c.descricao, c.id_camara"
                       " ORDER BY c.codigo_camara, e.busca")
            .arg(qint64(service().operationOwnAddress(keys().operation)))
            .arg(qint64(headerValue("CODIGO_ALMOXARIFADO"))),
        1, 2, 3, framework::pgWordSearch, QStringLiteral("Descrição End."));
    if (db::isNull(code))
        return;
    // The row must be in edit state before setCode writes to it. If the code is refused, the Abort
    // leaves this method before AtualizaEnderecos would post the row.
    editRow();
    setCode(code.toString());
    AtualizaEnderecos();
}

void AddressItems::setCode(const QString &code)
{
    query_.fieldByName(QStringLiteral("CODIGO_ENDERECO")).setAsString(code);
    ConfereEndereco();
}

// Turns the code in the current row into an address. Nothing but the code has changed if the
// look-up fails. On success ID_ENDERECO_ALMOXARIFADO is filled as well, and that id, not the code,
// is what the table stores and the later checks use.
void AddressItems::ConfereEndereco()
{
    const std::optional<QVariantMap> address =
        service().findAddress(keys(), query_.fieldByName(QStringLiteral("CODIGO_ENDERECO")).asFloat());
    if (!address) {
        ui::showWarning(tr("Endereço inválido ou não cadastrado."));
        throw db::Abort();
    }
    for (const char *name : {"ID_ENDERECO_ALMOXARIFADO", "DESCRICAO_ENDERECO", "CODIGO_CAMARA", "DESCRICAO_CAMARA",
                             "RUA", "COLUNA", "NIVEL", "APTO"})
        query_.fieldByName(QLatin1String(name)).setValue(address->value(QLatin1String(name)));
}

// Posts the pending row, then reloads the list so that it appears in its sorted place, and returns
// to it. The bookmark is taken after posting and tested after reopening, as the row may no longer
// be there; with fewer than two rows there is nothing to reposition.
void AddressItems::AtualizaEnderecos()
{
    postPending();
    const db::Bookmark current = query_.bookmark();
    query_.disableControls();
    try {
        reopen();
        if (query_.recordCount() > 1 && query_.bookmarkValid(current))
            query_.gotoBookmark(current);
    } catch (...) {
        // Controls are enabled again on failure too; otherwise the grid would stay detached from
        // the query after an error in reopen.
        query_.enableControls();
        throw;
    }
    query_.enableControls();
    grid().expandAllGroups();
}

double AddressItems::field(const char *name) { return query_.fieldByName(QLatin1String(name)).asFloat(); }

void AddressItems::beforePost()
{
    const QString code = query_.fieldByName(QStringLiteral("CODIGO_ENDERECO")).asString();
    // The row's own id goes along with the address id, so the service can tell this row from
    // another holding the same address. Results other than the two refusals let the post continue.
    switch (service().checkAddress(keys(), field("ID_INVENTARIO_ENDERECO"), field("ID_ENDERECO_ALMOXARIFADO"), code)) {
    case ItemCheck::NoCode:
        ui::showWarning(tr("Informe o código do endereço para poder gravar !"), captionWarning());
        throw db::Abort();
    case ItemCheck::AlreadyIncluded:
        ui::showError(tr("O Endereço ") + code + QStringLiteral(" - ")
                      + query_.fieldByName(QStringLiteral("DESCRICAO_ENDERECO")).asString()
                      + tr(" já foi incluído no inventário!!!"));
        throw db::Abort();
    default:
        return;
    }
}

void AddressItems::afterPost()
{
    // Runs after the post, so a refused row never reaches the lot call. Addresses added while the
    // inventory is in another state are left alone here.
    if (headerState() == InventoryState::Iniciado)
        service().BloqueiaDesbloqueiaLotesEndereco(inventoryId(), field("ID_ENDERECO_ALMOXARIFADO"), 1);
}

bool AddressItems::uncounted()
{
    return service().addressUncounted(inventoryId(), field("ID_ENDERECO_ALMOXARIFADO"));
}

// Both ids are read while the row still exists. The count check comes before releaseAddress, so an
// address that has been counted is neither released nor deleted.
void AddressItems::beforeDelete()
{
    const double inventoryAddress = field("ID_INVENTARIO_ENDERECO");
    const double address = field("ID_ENDERECO_ALMOXARIFADO");
    if (service().checkAddressRemoval(keys(), inventoryAddress, address) == ItemCheck::Counted) {
        ui::showError(tr("Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo."));
        throw db::Abort();
    }
    service().releaseAddress(keys(), inventoryAddress, address);
}

} // namespace inventory

/*
 * Keeps the address rows of an inventory in step with the warehouse data. A code, typed or picked
 * in the search, goes into the current row through setCode, which checks it and fills in the
 * address fields. Posting then runs the duplicate check and, on a started inventory, blocks the
 * labels stored there; deleting refuses counted addresses, removes dependent rows and unblocks the
 * labels. The handlers work on the shared query_ and its current row, so they depend on the cursor
 * standing on the row concerned. A refusal shows a message and throws db::Abort, which stops the
 * operation under way.
 */
#include "AddressItems.h"

#include "InventoryDetailWindow.h"
#include "db/DbError.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/DataGridWidget.h"
#include "framework/MessageService.h"
#include "framework/PesquisaGlobal5.h"

namespace inventory {

namespace {


// Cuts one part out of the address description, at the position and length its chamber defines.
// All three %1 marks take the name, the last as column alias: "rua" gives
// substr(upper(e.descricao),c.posicao_rua,c.tamanho_rua)rua. With position 3 and length 2,
// "01a507" yields "A5".
QString component(const char *name)
{
    return QStringLiteral("substr(upper(e.descricao),c.posicao_%1,c.tamanho_%1)%1").arg(QLatin1String(name));
}

// Used by both the grid query and ConfereEndereco, so the parts have the same column names in each
// and can be copied by name. A statement that includes it must alias endereco_almoxarifado as e
// and camara as c.
const QString kComponents = QStringList{component("camara"), component("rua"), component("coluna"),
                                        component("nivel"), component("apto")}
                                .join(QStringLiteral(", "));

} // namespace

// The cursor returns no rows unless the inventory's operation has both reasons and a sector, so
// for other operations the block changes nothing. :p_operacao serves twice: it selects the reason
// for the history row (1 the blocking one, otherwise the unblocking one) and becomes the label's
// new BLOQUEADO value. Since the COMMIT sits inside the loop, a failure at the third label leaves
// the first two changed, and the first commit also makes permanent whatever the same session had
// pending.
const QStringList kBlockLabelsBlock = {
    QStringLiteral("BEGIN"),
    QStringLiteral("  FOR r_lote_entrada IN (SELECT le.id_lote_entrada,"),
    QStringLiteral("                                op.id_setor_industria,"),
    QStringLiteral("                                op.id_motivo_bloqueio,"),
    QStringLiteral("                                op.id_motivo_desbloqueio"),
    QStringLiteral("                           FROM korva_pcp.lote_entrada le,"),
    QStringLiteral("                                korva_pcp.inventario inv,"),
    QStringLiteral("                                korva_pcp.operacao_inventario op"),
    QStringLiteral("                          WHERE inv.id_inventario = :p_id_inventario"),
    QStringLiteral("                            AND op.codigo_operacao = inv.codigo_operacao"),
    QStringLiteral("                            AND le.codigo_almoxarifado = inv.codigo_almoxarifado"),
    QStringLiteral("                            AND le.id_endereco_almoxarifado = :p_id_endereco_almoxarifado"),
    QStringLiteral("                            AND le.cancelado = 0"),
    QStringLiteral("                            AND le.expedido = 0"),
    QStringLiteral("                            AND op.id_motivo_bloqueio IS NOT NULL"),
    QStringLiteral("                            AND op.id_motivo_desbloqueio IS NOT NULL"),
    QStringLiteral("                            AND op.id_setor_industria IS NOT NULL) LOOP"),
    QStringLiteral("    INSERT INTO korva_pcp.hist_bloqueio_lote_entrada"),
    QStringLiteral("      (id_hist_bloqueio_lote_entrada, id_lote_entrada, id_setor_industria, id_motivo_bloqueio, bloqueado,"),
    QStringLiteral("       data_operacao, usuario)"),
    QStringLiteral("    VALUES"),
    QStringLiteral("      (korva_pcp.sq_hist_bloqueio_lote_entrada.nextval, r_lote_entrada.id_lote_entrada,"),
    QStringLiteral("       r_lote_entrada.id_setor_industria,"),
    QStringLiteral("       decode(:p_operacao,1,r_lote_entrada.id_motivo_bloqueio,r_lote_entrada.id_motivo_desbloqueio),"),
    QStringLiteral("       :p_operacao, sysdate, user);"),
    QStringLiteral("    UPDATE korva_pcp.lote_entrada"),
    QStringLiteral("       SET bloqueado = :p_operacao"),
    QStringLiteral("     WHERE id_lote_entrada = r_lote_entrada.id_lote_entrada;"),
    QStringLiteral("    COMMIT;"),
    QStringLiteral("  END LOOP;"),
    QStringLiteral("END;")};

// The statements and event handlers are set up before the grid receives the query. The grid
// columns refer to fields by the aliases of the select in defineStatements, so an alias renamed
// there must be renamed here too.
AddressItems::AddressItems(TF_InventarioDetalhe &window, QWidget *gridParent)
    : ItemList(window, QStringLiteral("CODIGO_ENDERECO"), gridParent)
{
    defineStatements();
    grid().setObjectName(QStringLiteral("cxGridEndereco"));
    grid().setColumns({{QStringLiteral("CODIGO_ENDERECO"), tr("ID Endereço")},
                       {QStringLiteral("DESCRICAO_ENDERECO"), tr("Descrição")},
                       {QStringLiteral("DESCRICAO_CAMARA"), tr("Câmara"), false, {}, false},
                       {QStringLiteral("RUA"), tr("Rua")},
                       {QStringLiteral("COLUNA"), tr("Coluna")},
                       {QStringLiteral("NIVEL"), tr("Nível")},
                       {QStringLiteral("APTO"), tr("Apto")}});
    // The footer shows the number of addresses, with thousands separated.
    grid().setFooterSummaries(
        {{QStringLiteral("CODIGO_ENDERECO"), framework::GridSummary::Kind::Count, QStringLiteral(",0")}});
    grid().setColumnsFitWidth(true);
    grid().setQuery(&query_);
    // Grouping uses the combined "code - description" text, so two chambers that share a
    // description still form separate groups when their codes differ.
    grid().setGroupField(QStringLiteral("DESCRICAO_CAMARA"));
}

void AddressItems::defineStatements()
{
    query_.setObjectName(QStringLiteral("Q_InventarioEndereco"));
    // CODIGO_ENDERECO is the address's BUSCA value, the code users type, while
    // ID_ENDERECO_ALMOXARIFADO is the key that gets stored. The chamber text is put together in
    // SQL: code 5 and description FRIA give "5 - FRIA". Rows with PRIVADO other than 0 are left
    // out of the grid.
    query_.sql().setLines(
        {QStringLiteral("SELECT ie.id_inventario_endereco, ie.id_inventario, ie.codigo_almoxarifado,"),
         QStringLiteral("       ie.id_endereco_almoxarifado, e.busca codigo_endereco, e.descricao descricao_endereco,"),
         QStringLiteral("       e.id_camara, c.codigo_camara, c.codigo_camara||' - '||c.descricao descricao_camara,"),
         QStringLiteral("       ") + kComponents,
         QStringLiteral("  FROM korva_pcp.inventario_endereco ie"),
         QStringLiteral("  JOIN korva_mat.endereco_almoxarifado e ON e.id_endereco_almoxarifado = ie.id_endereco_almoxarifado"),
         QStringLiteral("                                       AND e.codigo_almoxarifado = ie.codigo_almoxarifado"),
         QStringLiteral("  JOIN korva_mat.camara c ON c.id_camara = e.id_camara"),
         QStringLiteral(" WHERE ie.privado = 0"),
         QStringLiteral("   AND ie.id_inventario = :id_inventario"),
         QStringLiteral(" ORDER BY e.id_camara, e.busca")});
    // Only the columns of inventario_endereco itself are written; the joined descriptions and
    // address parts exist for display. The WHERE uses the OLD_ value of the key, so the row is
    // still found if the key field was changed.
    updates_.modifySql() = {QStringLiteral("UPDATE korva_pcp.inventario_endereco"),
                            QStringLiteral("   SET id_inventario_endereco = :id_inventario_endereco, id_inventario = :id_inventario,"),
                            QStringLiteral("       codigo_almoxarifado = :codigo_almoxarifado,"),
                            QStringLiteral("       id_endereco_almoxarifado = :id_endereco_almoxarifado"),
                            QStringLiteral(" WHERE id_inventario_endereco = :OLD_id_inventario_endereco")};
    // PRIVADO is not named here, so its value for a new row is left to the database.
    updates_.insertSql() = {
        QStringLiteral("INSERT INTO korva_pcp.inventario_endereco"),
        QStringLiteral("  (id_inventario_endereco, id_inventario, codigo_almoxarifado, id_endereco_almoxarifado)"),
        QStringLiteral("VALUES (:id_inventario_endereco, :id_inventario, :codigo_almoxarifado, :id_endereco_almoxarifado)")};
    updates_.deleteSql() = {QStringLiteral("DELETE FROM korva_pcp.inventario_endereco"),
                            QStringLiteral(" WHERE id_inventario_endereco = :OLD_id_inventario_endereco")};
    // The key is assigned as soon as the row is created, because the duplicate check in beforePost
    // needs it to tell this row from the others. The warehouse must be present early as well:
    // ConfereEndereco reads it from the row to restrict the address lookup.
    query_.events().onNewRecord = [this](db::Query &query) {
        query.fieldByName(QStringLiteral("ID_INVENTARIO_ENDERECO"))
            .setValue(korva::RetornaSequencial(QStringLiteral("KORVA_PCP.SQ_INVENTARIO_ENDERECO")));
        query.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(headerValue("CODIGO_ALMOXARIFADO"));
        query.fieldByName(QStringLiteral("ID_INVENTARIO")).setValue(headerValue("ID_INVENTARIO"));
    };
    query_.events().beforePost = [this](db::Query &) { beforePost(); };
    // The capture copies the handler already installed before the assignment replaces it, and that
    // handler runs first. It is called without a test, so one must be in place by the time this
    // line runs.
    query_.events().afterPost = [this, base = query_.events().afterPost](db::Query &query) {
        base(query);
        afterPost();
    };
    query_.events().beforeDelete = [this](db::Query &) { beforeDelete(); };
}

// Reloading builds the chamber groups anew, so they are expanded after the base class has loaded
// the rows.
void AddressItems::reopen()
{
    ItemList::reopen();
    grid().expandAllGroups();
}

// Returns the address configured for the inventory's operation, which users may not add to the
// inventory. With none configured the result is -1 rather than null: in SQL "id <> NULL" is never
// true and would hide every address, whereas "id <> -1" excludes none as long as ids are not
// negative.
double AddressItems::operationOwnAddress()
{
    const QVariant address = korva::RetornaValorCampo(
        QStringLiteral("KORVA_PCP.OPERACAO_INVENTARIO"), QStringLiteral("ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("CODIGO_OPERACAO"), header().fieldByName(QStringLiteral("CODIGO_OPERACAO")).asString(), QString());
    return db::isNull(address) ? -1 : address.toDouble();
}

// The list applies the same conditions as ConfereEndereco: active address, active chamber, the
// inventory's warehouse and not the operation's own address. Keep the two in step, or users could
// pick an address that the check then refuses.
void AddressItems::search()
{
    framework::TF_PesquisaGlobal5 dialog(&window_);
    // The numbers are inserted into the SQL text, hence the conversion to qint64: formatted as a
    // double, 1234567 would become 1.23457e+06 and match the wrong id.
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
            .arg(qint64(operationOwnAddress()))
            .arg(qint64(headerValue("CODIGO_ALMOXARIFADO"))),
        1, 2, 3, framework::pgWordSearch, QStringLiteral("Descrição End."));
    // Closing the search without a choice leaves the current row untouched.
    if (db::isNull(code))
        return;
    // A picked address is saved at once: the code is written and checked, then AtualizaEnderecos
    // posts the row. If the check refuses the code, its exception skips the post.
    editRow();
    setCode(code.toString());
    AtualizaEnderecos();
}

// The field is written first because ConfereEndereco takes the code from the row, not from an
// argument.
void AddressItems::setCode(const QString &code)
{
    query_.fieldByName(QStringLiteral("CODIGO_ENDERECO")).setAsString(code);
    ConfereEndereco();
}

// Resolves the row's code to an address and copies its id and descriptions into the row. Until
// this has run, a new row has a code but no ID_ENDERECO_ALMOXARIFADO, the value that is actually
// stored.
void AddressItems::ConfereEndereco()
{
    db::Query address(korva::kDataBase,
                      {QStringLiteral("SELECT c.codigo_camara, c.descricao descricao_camara, e.busca,"),
                       QStringLiteral("       e.id_endereco_almoxarifado, e.descricao descricao_endereco, c.id_camara,"),
                       QStringLiteral("       ") + kComponents,
                       QStringLiteral("  FROM korva_mat.endereco_almoxarifado e, korva_mat.camara c"),
                       QStringLiteral(" WHERE c.id_camara = e.id_camara"),
                       QStringLiteral("   AND e.id_endereco_almoxarifado <> :endereco_operacao"),
                       QStringLiteral("   AND c.ativo = 1"),
                       QStringLiteral("   AND e.busca = :busca"),
                       QStringLiteral("   AND e.codigo_almoxarifado = :codigo_almoxarifado"),
                       QStringLiteral("   AND e.ativo = 1")});
    // When the operation has no address this binds -1, which keeps the <> condition true for
    // ordinary ids.
    address.param(QStringLiteral("endereco_operacao")).setAsFloat(operationOwnAddress());
    address.param(QStringLiteral("busca")).setAsFloat(query_.fieldByName(QStringLiteral("CODIGO_ENDERECO")).asFloat());
    address.param(QStringLiteral("codigo_almoxarifado"))
        .setAsFloat(query_.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat());
    address.open();
    // An unknown code, an inactive address or chamber, another warehouse and the operation's own
    // address all end here with the same message. The exception is thrown before any field is
    // copied.
    if (address.isEmpty()) {
        ui::showWarning(tr("Endereço inválido ou não cadastrado."));
        throw db::Abort();
    }
    // The copy relies on both queries using the same column names. DESCRICAO_CAMARA comes without
    // the code prefix that the grid query adds, so the row shows "5 - FRIA" only after a reload.
    for (const char *name : {"ID_ENDERECO_ALMOXARIFADO", "DESCRICAO_ENDERECO", "CODIGO_CAMARA", "DESCRICAO_CAMARA",
                             "RUA", "COLUNA", "NIVEL", "APTO"})
        query_.fieldByName(QLatin1String(name)).setValue(address.fieldByName(QLatin1String(name)).value());
}

// The pending row is posted before the reload, and outside the try block: if the post is refused,
// the exception leaves before the controls have been disabled.
void AddressItems::AtualizaEnderecos()
{
    postPending();
    // Taken after the post, so that it marks the saved row.
    const db::Bookmark current = query_.bookmark();
    query_.disableControls();
    try {
        reopen();
        // The row may be missing from the reloaded set, so the bookmark is tested before use. With
        // a single row there is no other position to return to.
        if (query_.recordCount() > 1 && query_.bookmarkValid(current))
            query_.gotoBookmark(current);
    } catch (...) {
        // Controls must be enabled again on this path too, otherwise a failed reload would leave
        // the grid disconnected from the query.
        query_.enableControls();
        throw;
    }
    query_.enableControls();
    // The expansion inside reopen took place while the controls were disabled, so it is repeated
    // now that the grid follows the query again.
    grid().expandAllGroups();
}

// Guards each save of a row, whether the code was typed or picked: the code must not be blank and
// the address must not already be in the inventory.
void AddressItems::beforePost()
{
    const QString code = query_.fieldByName(QStringLiteral("CODIGO_ENDERECO")).asString();
    if (code.trimmed().isEmpty()) {
        ui::showWarning(tr("Informe o código do endereço para poder gravar !"), ui::captionWarning());
        throw db::Abort();
    }
    // The row's own key is excluded, so saving row 10 again with address 7 counts 0 and passes,
    // while a new row 11 with address 7 counts 1 and is refused. PRIVADO is not filtered, so an
    // address on a row that the grid hides also counts as a duplicate.
    db::Query duplicate(korva::kDataBase,
                        {QStringLiteral("SELECT COUNT(*) FROM korva_pcp.inventario_endereco"),
                         QStringLiteral(" WHERE id_inventario = :id_inventario"),
                         QStringLiteral("   AND codigo_almoxarifado = :codigo_almoxarifado"),
                         QStringLiteral("   AND id_inventario_endereco <> :id_inventario_endereco"),
                         QStringLiteral("   AND id_endereco_almoxarifado = :id_endereco_almoxarifado")});
    for (const char *name : {"id_inventario", "codigo_almoxarifado", "id_inventario_endereco", "id_endereco_almoxarifado"})
        duplicate.param(QLatin1String(name)).setAsFloat(query_.fieldByName(QLatin1String(name)).asFloat());
    duplicate.open();
    if (duplicate.field(0).asInteger() > 0) {
        ui::showError(tr("O Endereço ") + code + QStringLiteral(" - ")
                      + query_.fieldByName(QStringLiteral("DESCRICAO_ENDERECO")).asString()
                      + tr(" já foi incluído no inventário!!!"));
        throw db::Abort();
    }
}

// Runs after the row is saved, for inserts and edits alike. Only state 1, a started inventory,
// blocks labels here.
void AddressItems::afterPost()
{
    if (headerState() == 1)
        BloqueiaDesbloqueiaLotesEndereco(query_.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asFloat(), 1);
}

// Looks only at label counts recorded at this address for this inventory; countedHere also
// includes pallet counts. The left join keeps counts that have no pallet.
bool AddressItems::uncounted()
{
    db::Query counts(korva::kDataBase,
                     {QStringLiteral("SELECT COUNT(*)"),
                      QStringLiteral("  FROM korva_pcp.inventario_produto ip"),
                      QStringLiteral("  JOIN korva_pcp.inventario_contagem ic ON ic.id_inventario_produto = ip.id_inventario_produto"),
                      QStringLiteral("  LEFT JOIN korva_pcp.inventario_contagem_pallet icp"),
                      QStringLiteral("         ON icp.id_inventario_contagem_pallet = ic.id_inventario_contagem_pallet"),
                      QStringLiteral(" WHERE ip.id_inventario = :id_inventario"),
                      QStringLiteral("   AND ic.id_endereco_almoxarifado = :id_endereco_almoxarifado")});
    bindRow(counts);
    counts.open();
    return counts.field(0).asInteger() == 0;
}

// Lets statements with different parameters share one binding: the row values are set only where
// the statement names them, as find returns null for the rest. The inventory id comes from the
// header and is bound without that test, so every statement passed here has to contain
// :id_inventario.
void AddressItems::bindRow(db::Query &statement)
{
    statement.param(QStringLiteral("id_inventario")).setAsFloat(headerValue("ID_INVENTARIO"));
    for (const char *name : {"id_inventario_endereco", "id_endereco_almoxarifado", "codigo_almoxarifado"})
        if (db::Param *param = statement.params().find(QLatin1String(name)))
            param->setAsFloat(query_.fieldByName(QLatin1String(name)).asFloat());
}

// Adds both counts in a single row, so 2 label counts and 1 pallet count give 3 and the answer is
// true. Selecting from dual always returns that row, even when nothing was counted, so no empty
// check is needed.
bool AddressItems::countedHere()
{
    // Label counts made at the address and pallet counts of this inventory address: either is a count
    // that deleting the address would orphan.
    db::Query counts(korva::kDataBase,
                     {QStringLiteral("SELECT (SELECT COUNT(*)"),
                      QStringLiteral("          FROM korva_pcp.inventario_contagem ic, korva_pcp.inventario_produto ip"),
                      QStringLiteral("         WHERE ip.id_inventario_produto = ic.id_inventario_produto"),
                      QStringLiteral("           AND ip.id_inventario = :id_inventario"),
                      QStringLiteral("           AND ic.id_endereco_almoxarifado = :id_endereco_almoxarifado)"),
                      QStringLiteral("     + (SELECT COUNT(*) FROM korva_pcp.inventario_contagem_pallet icp"),
                      QStringLiteral("         WHERE icp.id_inventario_endereco = :id_inventario_endereco) contagens"),
                      QStringLiteral("  FROM dual")});
    bindRow(counts);
    counts.open();
    return counts.field(0).asInteger() > 0;
}

// Runs while the address row still exists, which the cleanup relies on: the statements take their
// ids from the current row.
void AddressItems::beforeDelete()
{
    // Counts prevent the deletion only when the inventory is no longer pending (state 0). A
    // pending inventory may still lose an address that has counts.
    if (countedHere() && headerState() != 0) {
        ui::showError(tr("Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo."));
        throw db::Abort();
    }
    // Ties each pallet count of this address to its label counts by pallet count id, count number
    // and pallet, and to products of this inventory.
    const QStringList palletCounts = {
        QStringLiteral("  FROM korva_pcp.inventario_contagem_pallet icp, korva_pcp.inventario_contagem ic,"),
        QStringLiteral("       korva_pcp.inventario_produto ip"),
        QStringLiteral(" WHERE icp.id_inventario_endereco = :id_inventario_endereco"),
        QStringLiteral("   AND ic.id_inventario_contagem_pallet = icp.id_inventario_contagem_pallet"),
        QStringLiteral("   AND ic.numero_contagem = icp.numero_contagem"),
        QStringLiteral("   AND ic.id_pallet = icp.id_pallet"),
        QStringLiteral("   AND ip.id_inventario_produto = ic.id_inventario_produto"),
        QStringLiteral("   AND ip.id_inventario = :id_inventario")};
    // The pieces join into one DELETE whose EXISTS subquery is opened in the first list and closed
    // by the parenthesis ending the last. The final three conditions link the subquery to the
    // occurrence, so only those belonging to the same product, pallet count and count number are
    // removed.
    db::Query occurrences(korva::kDataBase,
                          QStringList{QStringLiteral("DELETE FROM korva_pcp.inventario_ocorrencias io"),
                                      QStringLiteral(" WHERE EXISTS (SELECT 1")}
                              + palletCounts
                              + QStringList{QStringLiteral("   AND io.id_inventario_produto = ic.id_inventario_produto"),
                                            QStringLiteral("   AND io.id_inventario_contagem_pallet = ic.id_inventario_contagem_pallet"),
                                            QStringLiteral("   AND io.numero_contagem = ic.numero_contagem)")});
    bindRow(occurrences);
    occurrences.execSQL();
    deleteProductsOnlyStoredHere();
    // Labels are blocked only while the inventory is started, so only then is there a block to
    // lift; 0 selects the unblocking reason and clears the flag.
    if (headerState() == 1)
        BloqueiaDesbloqueiaLotesEndereco(query_.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asFloat(), 0);
}

// Candidates are products with labels at this address that are neither cancelled nor shipped. If
// product 50 has stock at addresses 7 and 9, removing address 7 keeps it when 9 is also in the
// inventory and deletes it when 9 is not. The address being removed is still listed at this point,
// so the <> condition is needed; without it the product's stock here would keep it.
void AddressItems::deleteProductsOnlyStoredHere()
{
    // Products belong to the inventory, not to an address: one that was counted or read, or that has
    // stock at another address of the inventory, stays.
    db::Query products(korva::kDataBase,
                       {QStringLiteral("DELETE FROM korva_pcp.inventario_produto ip"),
                        QStringLiteral(" WHERE ip.id_inventario = :id_inventario"),
                        QStringLiteral("   AND ip.sequencial_produto IN (SELECT le.sequencial_produto"),
                        QStringLiteral("                                   FROM korva_pcp.lote_entrada le"),
                        QStringLiteral("                                  WHERE le.id_endereco_almoxarifado = :id_endereco_almoxarifado"),
                        QStringLiteral("                                    AND le.codigo_almoxarifado = :codigo_almoxarifado"),
                        QStringLiteral("                                    AND le.cancelado = 0"),
                        QStringLiteral("                                    AND le.expedido = 0)"),
                        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_pcp.inventario_contagem ic"),
                        QStringLiteral("                    WHERE ic.id_inventario_produto = ip.id_inventario_produto)"),
                        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_pcp.inventario_codbar cb"),
                        QStringLiteral("                    WHERE cb.id_inventario = ip.id_inventario"),
                        QStringLiteral("                      AND cb.sequencial_produto = ip.sequencial_produto)"),
                        QStringLiteral("   AND NOT EXISTS (SELECT 1"),
                        QStringLiteral("                     FROM korva_pcp.inventario_endereco ie, korva_pcp.lote_entrada le"),
                        QStringLiteral("                    WHERE ie.id_inventario = ip.id_inventario"),
                        QStringLiteral("                      AND ie.id_endereco_almoxarifado <> :id_endereco_almoxarifado"),
                        QStringLiteral("                      AND le.id_endereco_almoxarifado = ie.id_endereco_almoxarifado"),
                        QStringLiteral("                      AND le.codigo_almoxarifado = ie.codigo_almoxarifado"),
                        QStringLiteral("                      AND le.sequencial_produto = ip.sequencial_produto"),
                        QStringLiteral("                      AND le.cancelado = 0"),
                        QStringLiteral("                      AND le.expedido = 0)")});
    bindRow(products);
    products.execSQL();
}

// Does not look at the inventory's state; afterPost and beforeDelete test it before calling. The
// operation is 1 to block and 0 to unblock.
void AddressItems::BloqueiaDesbloqueiaLotesEndereco(double addressId, int operation)
{
    db::Query block(korva::kDataBase, kBlockLabelsBlock);
    block.param(QStringLiteral("P_ID_INVENTARIO")).setAsFloat(headerValue("ID_INVENTARIO"));
    block.param(QStringLiteral("P_OPERACAO")).setAsFloat(operation);
    block.param(QStringLiteral("P_ID_ENDERECO_ALMOXARIFADO")).setAsFloat(addressId);
    block.execSQL();
}

} // namespace inventory

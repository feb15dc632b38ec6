/*
 * Keeps the product rows of one inventory: the query that lists them, the statements that store
 * them and the rules for adding and deleting. A code, typed or picked in search(), goes through
 * setCode(), which fills the product's key and description on the row; beforePost() later uses
 * that key to tell a known product from an unknown one. The query's events are set in
 * defineStatements(), and a check that fails shows a message and throws db::Abort.
 * includeAllOfWarehouse() leaves the inserting to the package and then reopens the list.
 */
#include "ProductItems.h"

#include "InventoryDetailWindow.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/DataGridWidget.h"
#include "framework/MessageService.h"
#include "framework/PesquisaGlobal5.h"

namespace inventory {

ProductItems::ProductItems(TF_InventarioDetalhe &window, QWidget *gridParent)
    : ItemList(window, QStringLiteral("CODIGO_PRODUTO"), gridParent)
{
    // The statements and events are set before the grid receives the query, so the grid is never
    // attached to a query without its SQL.
    defineStatements();
    grid().setObjectName(QStringLiteral("cxGridProduto"));
    grid().setColumns({{QStringLiteral("CODIGO_PRODUTO"), tr("Código")},
                       {QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição")}});
    grid().setFooterSummaries(
        {{QStringLiteral("CODIGO_PRODUTO"), framework::GridSummary::Kind::Count, QStringLiteral(",0")}});
    grid().setColumnsFitWidth(true);
    grid().setQuery(&query_);
}

void ProductItems::defineStatements()
{
    query_.setObjectName(QStringLiteral("Q_InventarioProduto"));
    // The code and the description come from the joined product table for display. The statements
    // below store only the three columns of inventario_produto, so a change of product is saved
    // through sequencial_produto alone.
    query_.sql().setLines({QStringLiteral("SELECT /*PRG #8262*/ ip.*, p.codigo_produto, p.descricao descricao_produto"),
                           QStringLiteral("  FROM korva_pcp.inventario_produto ip, korva_ven.produto p"),
                           QStringLiteral(" WHERE p.sequencial_produto = ip.sequencial_produto"),
                           QStringLiteral("   AND ip.id_inventario = :id_inventario")});
    // The SET list writes the key as well, so the WHERE clause uses the OLD_ value, the key as it
    // was before the edit, to find the row.
    updates_.modifySql() = {QStringLiteral("UPDATE /*PRG #8262*/ korva_pcp.inventario_produto"),
                            QStringLiteral("   SET id_inventario_produto = :id_inventario_produto,"),
                            QStringLiteral("       id_inventario = :id_inventario,"),
                            QStringLiteral("       sequencial_produto = :sequencial_produto"),
                            QStringLiteral(" WHERE id_inventario_produto = :OLD_id_inventario_produto")};
    updates_.insertSql() = {QStringLiteral("INSERT /*PRG #8262*/ INTO korva_pcp.inventario_produto"),
                            QStringLiteral("  (id_inventario_produto, id_inventario, sequencial_produto)"),
                            QStringLiteral("VALUES (:id_inventario_produto, :id_inventario, :sequencial_produto)")};
    updates_.deleteSql() = {QStringLiteral("DELETE /*PRG #8262*/ FROM korva_pcp.inventario_produto"),
                            QStringLiteral(" WHERE id_inventario_produto = :OLD_id_inventario_produto")};
    query_.events().onNewRecord = [this](db::Query &query) {
        // The key is drawn from the sequence when the row is created, not when it is saved,
        // because beforePost() already needs it to leave the row out of its own duplicate check. A
        // row that is given up leaves a gap in the numbers.
        query.fieldByName(QStringLiteral("ID_INVENTARIO_PRODUTO"))
            .setValue(korva::RetornaSequencial(QStringLiteral("KORVA_PCP.SQ_INVENTARIO_PRODUTO")));
        query.fieldByName(QStringLiteral("ID_INVENTARIO")).setValue(headerValue("ID_INVENTARIO"));
    };
    query_.events().beforePost = [this](db::Query &) { beforePost(); };
    query_.events().beforeDelete = [this](db::Query &) { beforeDelete(); };
}

void ProductItems::search()
{
    framework::TF_PesquisaGlobal5 dialog(&window_);
    // Products already in this inventory are left out of the list, which spares the user the
    // duplicate refusal in beforePost(). The id is placed in the text as a whole number, as the
    // statement is passed without parameters.
    const QVariant code = dialog.Open(
        QStringLiteral("SELECT /*PRG #8262*/ P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\""
                       "  FROM KORVA_VEN.PRODUTO P"
                       " WHERE NOT EXISTS (SELECT 1 FROM KORVA_PCP.INVENTARIO_PRODUTO IP"
                       "                    WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
                       "                      AND IP.ID_INVENTARIO = %1)")
            .arg(qint64(headerValue("ID_INVENTARIO"))),
        1, 2, 3, framework::pgWordSearch, QStringLiteral("Descrição"));
    // Without a chosen code the method ends before editRow(), so a cancelled search leaves the
    // current row as it was.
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

// Reads the code back from the row and looks up the product's key and description by it, one
// lookup for each column. Nothing is refused here: a code that names no product leaves the key
// null, and beforePost() turns the row away when it is saved.
void ProductItems::CarregaDadosProduto()
{
    const QString code = query_.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
    const auto product = [&](const QString &column) {
        return korva::RetornaValorCampo(QStringLiteral("KORVA_VEN.PRODUTO"), column, QStringLiteral("CODIGO_PRODUTO"),
                                        code, QString());
    };
    query_.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(product(QStringLiteral("SEQUENCIAL_PRODUTO")));
    query_.fieldByName(QStringLiteral("DESCRICAO_PRODUTO")).setValue(product(QStringLiteral("DESCRICAO")));
}

void ProductItems::beforePost()
{
    const QString code = query_.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
    // The trimming serves this test only: a code of blanks counts as missing, but the code used
    // further down keeps its blanks.
    if (code.trimmed().isEmpty()) {
        ui::showWarning(tr("Informe o produto para poder gravar o item !"), ui::captionWarning());
        throw db::Abort();
    }
    // A code that names no product would only fail later on the database's constraint.
    if (query_.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).isNull()) {
        ui::showWarning(tr("Produto ") + code + tr(" não cadastrado no Sistema!"), ui::captionWarning());
        throw db::Abort();
    }
    // The row's own id is excluded, so saving an existing row again does not count it as its own
    // duplicate. If row 12 holds product A, saving row 12 finds 0 others and passes, while a new
    // row 15 with product A finds 1 and is refused.
    db::Query duplicate(korva::kDataBase,
                        {QStringLiteral("SELECT /*PRG #8262*/ COUNT(*)"),
                         QStringLiteral("  FROM korva_pcp.inventario_produto ip, korva_ven.produto p"),
                         QStringLiteral(" WHERE p.sequencial_produto = ip.sequencial_produto"),
                         QStringLiteral("   AND ip.id_inventario = :id_inventario"),
                         QStringLiteral("   AND ip.id_inventario_produto <> :id_inventario_produto"),
                         QStringLiteral("   AND p.codigo_produto = :codigo_produto")});
    duplicate.param(QStringLiteral("id_inventario")).setAsFloat(headerValue("ID_INVENTARIO"));
    duplicate.param(QStringLiteral("id_inventario_produto"))
        .setAsFloat(query_.fieldByName(QStringLiteral("ID_INVENTARIO_PRODUTO")).asFloat());
    duplicate.param(QStringLiteral("codigo_produto")).setAsString(code);
    duplicate.open();
    if (duplicate.field(0).asInteger() > 0) {
        ui::showError(tr("O produto ") + code + tr(" já foi incluído no inventário!!!"));
        throw db::Abort();
    }
}

// True when no count row refers to the current product row. It only looks and shows no message, so
// the caller decides what follows from the answer.
bool ProductItems::uncounted()
{
    db::Query counts(korva::kDataBase, {QStringLiteral("SELECT /*PRG #8262*/ COUNT(*) FROM korva_pcp.inventario_contagem"),
                                        QStringLiteral(" WHERE id_inventario_produto = :id_inventario_produto")});
    counts.param(QStringLiteral("id_inventario_produto"))
        .setAsFloat(query_.fieldByName(QStringLiteral("ID_INVENTARIO_PRODUTO")).asFloat());
    counts.open();
    return counts.field(0).asInteger() == 0;
}

void ProductItems::beforeDelete()
{
    db::Query reads(korva::kDataBase,
                    {QStringLiteral("SELECT /*PRG #8262*/ (SELECT COUNT(*) FROM korva_pcp.inventario_contagem"),
                     QStringLiteral("         WHERE id_inventario_produto = :id_inventario_produto)"),
                     QStringLiteral("     + (SELECT COUNT(*) FROM korva_pcp.inventario_codbar"),
                     QStringLiteral("         WHERE sequencial_produto = :sequencial_produto) FROM dual")});
    reads.param(QStringLiteral("id_inventario_produto"))
        .setAsFloat(query_.fieldByName(QStringLiteral("ID_INVENTARIO_PRODUTO")).asFloat());
    reads.param(QStringLiteral("sequencial_produto"))
        .setAsFloat(query_.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat());
    reads.open();
    // Both conditions must hold for a refusal. In state 0 the product may go whatever the sum is;
    // in any other state a sum of 1 is enough to keep it.
    if (reads.field(0).asInteger() > 0 && headerState() != 0) {
        ui::showError(tr("Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo."));
        throw db::Abort();
    }
    // The occurrences hang on the product row's id, so they are removed ahead of the row itself.
    // This comes after the refusal above, so a refused deletion leaves them in place.
    db::Query occurrences(korva::kDataBase,
                          {QStringLiteral(" DELETE FROM    korva_pcp.inventario_ocorrencias io  WHERE io.id_inventario_produto         = :ID_INVENTARIO_PRODUTO")});
    occurrences.param(QStringLiteral("ID_INVENTARIO_PRODUTO"))
        .setAsFloat(query_.fieldByName(QStringLiteral("ID_INVENTARIO_PRODUTO")).asFloat());
    occurrences.execSQL();
}

// The package inserts the rows in the database, so the query's onNewRecord and beforePost events
// do not run for them, and the list shows them only after reopen().
void ProductItems::includeAllOfWarehouse()
{
    db::Connection &connection = query_.connection();
    db::Query block(korva::kDataBase, {QStringLiteral("BEGIN /*PRG #8262*/"),
                                       QStringLiteral("  korva_pcp.pkg_inventario.incluir_produtos_almoxarifado(:id_inventario);"),
                                       QStringLiteral("END;")});
    block.param(QStringLiteral("id_inventario")).setAsFloat(headerValue("ID_INVENTARIO"));
    try {
        block.execSQL();
        // The commit covers the whole transaction open on the query's connection, including
        // changes made in it before this call. Without an open transaction there is nothing to
        // commit here.
        if (connection.inTransaction())
            connection.commit();
    } catch (...) {
        if (connection.inTransaction())
            connection.rollback();
        // The list is read again after the rollback so that it shows what is stored, and the error
        // then goes on to the caller unchanged.
        reopen();
        throw;
    }
    reopen();
}

} // namespace inventory

/*
 * Checks the item rows of an inventory, products or addresses: adding, editing, searching, adding
 * many at once and deleting, with the messages, locks and database rows that follow. Typing a code
 * only fills a row that is still being edited; GravaItemPendente posts it, and that is where
 * duplicates are refused with db::Abort. Most tests prepare rows with SQL, act inside
 * editInventory and compare the tables after the window is closed. Refused rows are cancelled
 * before the next step, since a pending row would otherwise take part in it.
 */
#include "InventoryFixture.h"
#include "support/Backend.h"

#include "db/DbError.h"
#include "framework/grids/DataGrid.h"
#include "inventory/detail/AddressItems.h"
#include "inventory/detail/ProductItems.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTreeView>
#include <sqlite3.h>

namespace {

// The text of every statement a connection runs while the log exists.
class StatementLog {
public:
    // Registers this object's address with SQLite, so the log must stay where it is while it
    // exists. A connection has one trace callback at a time: a second log on the same handle would
    // replace the first.
    explicit StatementLog(sqlite3 *handle) : handle_(handle)
    {
        sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &StatementLog::record, this);
    }
    // An empty mask and a null callback switch tracing off. Without it SQLite would go on calling
    // record with the address of a destroyed object.
    ~StatementLog() { sqlite3_trace_v2(handle_, 0, nullptr, nullptr); }
    QStringList statements;

private:
    // Called by SQLite as each statement starts. The second argument is the pointer given at
    // registration and the third the prepared statement. sqlite3_sql returns the text as prepared,
    // with placeholders rather than bound values, so comments inside the SQL are kept and can be
    // searched for.
    static int record(unsigned, void *log, void *statement, void *)
    {
        static_cast<StatementLog *>(log)->statements << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
        return 0;
    }
    // Borrowed from the connection, which has to outlive the log because the destructor still uses
    // it.
    sqlite3 *handle_;
};

// Adds the steps shared by the item tests: creating empty inventories of either kind, typing into
// the grid and counting rows.
class InventoryItems : public InventoryFixture {
protected:
    // A pending product inventory of warehouse 1 with no items.
    qlonglong newProductInventory() { return newInventory(1, 1); }
    // Types a code into the code cell of a new item row and leaves the cell.
    void addItemTyping(const QString &code)
    {
        // An editor waiting for deletion is still a child of the grid under the same name, so
        // findChild below could return it instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // editors of earlier rows
        command("B_IncluirItem")->click();
        auto *editor = detail->items().grid().findChild<QLineEdit *>(QStringLiteral("CellEditor"));
        // A failure here ends just this helper; the test that called it continues.
        ASSERT_NE(editor, nullptr);
        editor->setText(code);
        // Return finishes the cell but does not post the row, which stays in edit mode until
        // GravaItemPendente or cancel.
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // Tries to type into a cell of the current item row as a user would: keys on the cell, then Return.
    void typeIntoCell(const QString &field, const QString &keys)
    {
        framework::DataGrid &grid = detail->items().grid();
        QAbstractItemView *view = grid.view();
        // Keeps the current row and changes only the column.
        view->setCurrentIndex(view->currentIndex().siblingAtColumn(grid.columnOf(field)));
        QTest::keyClicks(view, keys);
        // If the keys opened an editor, it now has the focus and must receive Return. For a cell
        // that refuses typing the key goes to whatever has the focus, or to the view when nothing
        // has.
        QWidget *editor = QApplication::focusWidget();
        QTest::keyClick(editor ? editor : view, Qt::Key_Return);
    }
    // Borrows the operation of an existing inventory, so address inventories need no fixed
    // operation code.
    qlonglong operationOf(qlonglong inventory)
    {
        return scalar(QStringLiteral("select codigo_operacao from korva_pcp.inventario where id_inventario = %1")
                          .arg(inventory))
            .toLongLong();
    }
    // A pending address inventory of warehouse 2, the warehouse of the started address inventory 9.
    qlonglong newAddressInventory() { return newInventory(2, operationOf(9)); }
    int countOf(const QString &sql) { return scalar(sql).toInt(); }
    // True only when both fields are enabled, so expecting false is already met by one locked
    // field.
    bool headerEditable() { return detail->E_Almoxarifado()->isEnabled() && detail->E_Operacao()->isEnabled(); }
    // Labels marked as cancelado or expedido are left out, so the result covers just the labels
    // that blocking an address is expected to touch.
    int labelsBlockedAt(int address)
    {
        return scalar(QStringLiteral("select count(*) from korva_pcp.lote_entrada where id_endereco_almoxarifado = %1"
                                     " and cancelado = 0 and expedido = 0 and bloqueado = 1").arg(address))
            .toInt();
    }
};

TEST_F(InventoryItems, ProductsLockTheHeaderUntilTheLastIsDeletedAndDuplicatesAreRefused)
{
    const qlonglong inventory = newProductInventory();
    editInventory(inventory, [&] {
        EXPECT_TRUE(headerEditable());
        addItemTyping(QStringLiteral("1010"));
        // Posting the row is what locks the header: it was editable before and no longer is once
        // the list holds one product.
        detail->GravaItemPendente();
        EXPECT_EQ(detail->products().query().recordCount(), 1);
        EXPECT_FALSE(headerEditable());

        addItemTyping(QStringLiteral("1010"));
        // Cleared after typing, so the first text found below comes from posting the duplicate.
        messages.clear();
        EXPECT_THROW(detail->GravaItemPendente(), db::Abort);
        EXPECT_EQ(messages.shownTexts().value(0), QStringLiteral("O produto 1010 já foi incluído no inventário!!!"));
        // Drops the refused second row. The one posted row becomes the target of the delete that
        // follows, and removing it must unlock the header again.
        detail->products().query().cancel();

        command("B_ExcluirItem")->click();
        EXPECT_TRUE(headerEditable());
        EXPECT_EQ(table().fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(), QStringLiteral("Pendente"));
        detail->B_Grava()->click();
    });
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from korva_pcp.inventario_produto where id_inventario = %1")
                         .arg(inventory))
                  .toInt(),
              0);
}

TEST_F(InventoryItems, TheCodeCellsSearchFillsTheRowWithoutPostingItEarly)
{
    const qlonglong inventory = newProductInventory();
    editInventory(inventory, [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        command("B_IncluirItem")->click();
        auto *editor = detail->items().grid().findChild<QLineEdit *>(QStringLiteral("CellEditor"));
        ASSERT_NE(editor, nullptr);
        // The search is triggered from an editor that has the focus, as for a user; opening the
        // dialog then takes the focus away, which must not post the half-filled row.
        editor->setFocus();
        messages.clear();
        // Registered before the trigger below, which opens the search as a modal dialog. The first
        // product found is chosen.
        whenModal([](QDialog &search) {
            auto *grid = search.findChild<QAbstractItemView *>();
            ASSERT_NE(grid, nullptr);
            grid->setCurrentIndex(grid->model()->index(0, 0));
            search.accept();
        });
        editor->findChild<QAction *>(QStringLiteral("CellSearch"))->trigger();
        // Posting the row before a code was chosen would show a message here.
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.shownTexts().join('|').toStdString();
        const QString chosen = detail->products().query().fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
        EXPECT_FALSE(chosen.isEmpty());
        // Only now is the row posted, and the count after closing must be exactly 1.
        detail->GravaItemPendente();
        detail->B_Grava()->click();
    });
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from korva_pcp.inventario_produto where id_inventario = %1")
                         .arg(inventory))
                  .toInt(),
              1);
}

TEST_F(InventoryItems, IncludingAllProductsOfTheWarehouseFillsTheList)
{
    const qlonglong inventory = newProductInventory();
    editInventory(inventory, [&] {
        command("B_IncluirVarios")->click();
        EXPECT_GT(detail->products().query().recordCount(), 0);
        // The rows are added inside one action, and it must not leave its transaction open.
        EXPECT_FALSE(connection->inTransaction());
        detail->B_Grava()->click();
    });
    EXPECT_GT(scalar(QStringLiteral("select count(*) from korva_pcp.inventario_produto where id_inventario = %1")
                         .arg(inventory))
                  .toInt(),
              0);
}

TEST_F(InventoryItems, StartedProductWithCountsCannotBeDeleted)
{
    if (testing_support::onServer())
        GTEST_SKIP() << "watches the statements through the embedded store's own statement log";
    // Picks a product of inventory 8 that has at least one count, which is the condition that
    // forbids its deletion.
    const QVariant counted = scalar("select min(ic.id_inventario_produto) from korva_pcp.inventario_contagem ic"
                                    " join korva_pcp.inventario_produto ip"
                                    " on ip.id_inventario_produto = ic.id_inventario_produto"
                                    " where ip.id_inventario = 8");
    editInventory(8, [&] {
        auto &products = detail->products().query();
        // Started after the window has loaded, so the log holds the statements of moving to the
        // row and of trying to delete it, not those of opening the inventory.
        StatementLog log(embedded().handle());
        ASSERT_TRUE(products.locate(QStringLiteral("ID_INVENTARIO_PRODUTO"), {counted}));
        EXPECT_FALSE(command("B_ExcluirItem")->isEnabled());
        const int before = products.recordCount();
        // The button is disabled, so the delete is called on the query itself: the rule has to
        // hold there too, not just on the screen.
        EXPECT_THROW(products.deleteRecord(), db::Abort);
        EXPECT_EQ(messages.shownTexts().value(0),
                  QStringLiteral("Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo."));
        EXPECT_EQ(products.recordCount(), before);
        // The checks of the scroll and of the delete are statements on the product items.
        ASSERT_FALSE(log.statements.isEmpty());
        // The list was checked for being non-empty first, as this loop would pass without testing
        // anything on an empty log.
        for (const QString &statement : std::as_const(log.statements))
            EXPECT_TRUE(statement.contains(QStringLiteral("/*PRG #8262*/"))) << statement.toStdString();
        detail->B_Sair()->click();
    });
}

TEST_F(InventoryItems, AddressCodesAreCheckedAgainstTheWarehouseAndTheOperation)
{
    // Makes 10003 inactive, so it has to be refused although it belongs to warehouse 2.
    connection->execute("update korva_mat.endereco_almoxarifado set ativo = 0 where codigo_almoxarifado = 2 and busca = 10003");
    const struct {
        const char *code;
        bool accepted;
    } cases[] = {{"40001", false}, {"10003", false}, {"10001", false}, {"10002", true}};
    // Of the four codes only 10002 may be accepted. Refusal is recognised by the message, not by
    // an exception, because the code is checked when its cell is left and before any posting.
    editInventory(9, [&] {
        for (const auto &c : cases) {
            messages.clear();
            addItemTyping(QLatin1String(c.code));
            const bool refused = messages.shownTexts().contains(QStringLiteral("Endereço inválido ou não cadastrado."));
            EXPECT_EQ(!refused, c.accepted) << c.code << messages.shownTexts().join(QLatin1Char('|')).toStdString()
                                            << detail->addresses().query().fieldByName(QStringLiteral("CODIGO_ENDERECO")).asString().toStdString();
            // Cancels accepted rows as well as refused ones, so each code starts with a new row
            // and inventory 9 gains no address.
            detail->addresses().query().cancel();
        }
        detail->B_Sair()->click();
    });
}

TEST_F(InventoryItems, OnlyTheCodeCellOfAnItemRowCanBeTypedInto)
{
    // One case for each kind of item, with the cells that are filled from the code and must not be
    // typed over.
    const struct {
        bool addresses;
        const char *code;
        QStringList fields;
    } cases[] = {
        {false, "1010", {QStringLiteral("DESCRICAO_PRODUTO")}},
        {true, "10002", {QStringLiteral("DESCRICAO_ENDERECO"), QStringLiteral("RUA"), QStringLiteral("COLUNA"),
                         QStringLiteral("NIVEL"), QStringLiteral("APTO")}},
    };
    for (const auto &c : cases) {
        // Each case gets its own empty inventory, because the kind of the inventory decides which
        // item grid the window shows.
        editInventory(c.addresses ? newAddressInventory() : newProductInventory(), [&] {
            addItemTyping(QLatin1String(c.code));
            db::Query &items = detail->items().query();
            // The row has to be in edit mode; otherwise an unchanged value would say nothing about
            // the cell being protected.
            ASSERT_TRUE(items.isEditing());
            for (const QString &field : c.fields) {
                // Read again for each field, after the code has filled the row, so the comparison
                // is with the value looked up.
                const QString before = items.fieldByName(field).asString();
                typeIntoCell(field, QStringLiteral("X"));
                EXPECT_EQ(items.fieldByName(field).asString(), before) << field.toStdString();
            }
            items.cancel();
            detail->B_Sair()->click();
        });
    }
}

TEST_F(InventoryItems, AnAddressWithLabelCountsAndNoPalletCountIsNotDeleted)
{
    // The first address shown of started inventory 9 gets a label count and loses its pallet counts.
    const qlonglong address =
        scalar("select ie.id_endereco_almoxarifado from korva_pcp.inventario_endereco ie"
               "  join korva_mat.endereco_almoxarifado e on e.id_endereco_almoxarifado = ie.id_endereco_almoxarifado"
               " where ie.id_inventario = 9 and ie.privado = 0 order by e.id_camara, e.busca fetch first 1 rows only")
            .toLongLong();
    // Removes the pallet counts of this address, so that only the label count added below can be
    // the reason for refusing the delete.
    connection->execute("delete from korva_pcp.inventario_contagem_pallet where id_inventario_endereco in"
                        " (select id_inventario_endereco from korva_pcp.inventario_endereco"
                        "   where id_inventario = 9 and id_endereco_almoxarifado = :a)",
                        {{"a", address}});
    // Takes a product not yet in inventory 9, so the row inserted next does not repeat one already
    // there.
    const qlonglong product = scalar("select min(p.sequencial_produto) from korva_ven.produto p"
                                     " where not exists (select 1 from korva_pcp.inventario_produto ip"
                                     "  where ip.id_inventario = 9 and ip.sequencial_produto = p.sequencial_produto)")
                                  .toLongLong();
    connection->execute("insert into korva_pcp.inventario_produto (id_inventario_produto, id_inventario, sequencial_produto)"
                        " values (990001, 9, :p)",
                        {{"p", product}});
    // The count hangs on product row 990001, which therefore has to be inserted first, and is tied
    // to the address by its own column.
    connection->execute("insert into korva_pcp.inventario_contagem (id_inventario_contagem, id_inventario_produto,"
                        " numero_contagem, id_endereco_almoxarifado) values (990002, 990001, 1, :a)",
                        {{"a", address}});
    const QString countsOf9 = QStringLiteral("select count(*) from korva_pcp.inventario_contagem ic"
                                             "  join korva_pcp.inventario_produto ip on ip.id_inventario_produto = ic.id_inventario_produto"
                                             " where ip.id_inventario = 9");
    // Taken after the inserts, so it includes the new count and must be the same at the end.
    const int counts = countOf(countsOf9);
    editInventory(9, [&] {
        db::Query &addresses = detail->addresses().query();
        // The query above repeats the order of the list, so the window should open on this
        // address. If it did not, the checks below would be about another row.
        ASSERT_EQ(addresses.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asInteger(), address);
        EXPECT_FALSE(command("B_ExcluirItem")->isEnabled());
        messages.clear();
        // Called directly because the button is disabled; the refusal must come from the query as
        // well.
        EXPECT_THROW(addresses.deleteRecord(), db::Abort);
        EXPECT_EQ(messages.shownTexts().value(0),
                  QStringLiteral("Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo."));
        detail->B_Sair()->click();
    });
    // A refused delete must leave both sides whole: the counts of the inventory and the row of the
    // address.
    EXPECT_EQ(countOf(countsOf9), counts);
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from korva_pcp.inventario_endereco where id_inventario = 9"
                                     " and id_endereco_almoxarifado = %1").arg(address)),
              1);
}

TEST_F(InventoryItems, DeletingAnAddressKeepsTheProductsCountedOrStoredElsewhere)
{
    // Address 34 (code 10002) and an address without stock; product "kept" has a label at both, "gone" only at
    // 34, "counted" only at 34 but was counted at the other address.
    const qlonglong inventory = newAddressInventory();
    // The address must hold no labels of its own, so that label 990002 added below is the only
    // stock there and "kept" the only product it can save.
    const qlonglong other = scalar("select min(e.id_endereco_almoxarifado) from korva_mat.endereco_almoxarifado e"
                                   " where e.codigo_almoxarifado = 2 and e.id_endereco_almoxarifado <> 34"
                                   "   and not exists (select 1 from korva_pcp.lote_entrada le"
                                   "                    where le.id_endereco_almoxarifado = e.id_endereco_almoxarifado)")
                                .toLongLong();
    ASSERT_GT(other, 0);
    // The three products are the lowest keys in ascending order, each search starting above the
    // previous result, so they are always different.
    const qlonglong kept = scalar("select min(sequencial_produto) from korva_ven.produto").toLongLong();
    const qlonglong gone = scalar(QStringLiteral("select min(sequencial_produto) from korva_ven.produto"
                                                 " where sequencial_produto > %1").arg(kept)).toLongLong();
    const qlonglong counted = scalar(QStringLiteral("select min(sequencial_produto) from korva_ven.produto"
                                                    " where sequencial_produto > %1").arg(gone)).toLongLong();
    // Creates a label of the given product at the given address, within warehouse 2.
    const auto label = [&](qlonglong id, qlonglong product, qlonglong at) {
        connection->execute("insert into korva_pcp.lote_entrada (id_lote_entrada, sequencial_produto,"
                            " codigo_almoxarifado, id_endereco_almoxarifado) values (:l, :p, 2, :a)",
                            {{"l", id}, {"p", product}, {"a", at}});
    };
    label(990001, kept, 34);
    label(990002, kept, other);
    label(990003, gone, 34);
    label(990004, counted, 34);
    // Raised before each use: the addresses get 990011 and 990012, then kept, gone and counted get
    // 990013, 990014 and 990015.
    int key = 990010;
    for (qlonglong at : {qlonglong(34), other})
        connection->execute("insert into korva_pcp.inventario_endereco (id_inventario_endereco, id_inventario,"
                            " codigo_almoxarifado, id_endereco_almoxarifado) values (:k, :i, 2, :a)",
                            {{"k", ++key}, {"i", inventory}, {"a", at}});
    // The order matters: counted has to come last, because the insert after this loop uses the
    // final value of key as its product row.
    for (qlonglong product : {kept, gone, counted})
        connection->execute("insert into korva_pcp.inventario_produto (id_inventario_produto, id_inventario,"
                            " sequencial_produto) values (:k, :i, :p)",
                            {{"k", ++key}, {"i", inventory}, {"p", product}});
    // Here key is 990015, the row of counted. Its label 990004 lies at address 34, but the count
    // is recorded at the other address, and this is what must keep the product in the inventory.
    connection->execute("insert into korva_pcp.inventario_contagem (id_inventario_contagem, id_inventario_produto,"
                        " numero_contagem, id_lote_entrada, id_endereco_almoxarifado) values (990020, :k, 1, 990004, :a)",
                        {{"k", key}, {"a", other}});
    editInventory(inventory, [&] {
        ASSERT_TRUE(detail->addresses().query().locate(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), {34.0}));
        // Address 34 has no count itself, so its deletion is allowed and has to go through without
        // a message.
        ASSERT_TRUE(command("B_ExcluirItem")->isEnabled());
        command("B_ExcluirItem")->click();
        EXPECT_TRUE(messages.shownTexts().isEmpty()) << messages.shownTexts().join('|').toStdString();
        detail->B_Sair()->click();
    });
    // Collects the products still listed, in the order of the loop, so the result can be compared
    // as a list. Removing address 34 leaves kept with its label at the other address and counted
    // with its count there; gone has neither and must disappear.
    QList<qlonglong> products;
    for (qlonglong product : {kept, gone, counted})
        if (countOf(QStringLiteral("select count(*) from korva_pcp.inventario_produto where id_inventario = %1"
                                   " and sequencial_produto = %2").arg(inventory).arg(product)))
            products << product;
    EXPECT_EQ(products, (QList<qlonglong>{kept, counted}));
    // Just the other address is left.
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from korva_pcp.inventario_endereco where id_inventario = %1")
                          .arg(inventory)),
              1);
    // The count made at the other address must survive the deletion too.
    EXPECT_EQ(countOf("select count(*) from korva_pcp.inventario_contagem where id_inventario_contagem = 990020"), 1);
}

TEST_F(InventoryItems, IncludeManySavesTheTypedAddressFirstAndOpensNoTransactionForARefusedOne)
{
    const qlonglong inventory = newAddressInventory();
    editInventory(inventory, [&] {
        // Left unposted on purpose: the click on B_IncluirVarios has to save it. The count at the
        // end proves this, as the dialog itself is rejected and adds nothing.
        addItemTyping(QStringLiteral("10002"));
        whenModal([](QDialog &dialog) { dialog.reject(); }); // the inclusion dialog is left without confirming
        command("B_IncluirVarios")->click();
        EXPECT_FALSE(connection->inTransaction());

        command("B_IncluirItem")->click(); // a row left without its code
        messages.clear();
        // No whenModal comes before this click, because the empty code has to be refused before
        // the dialog opens.
        command("B_IncluirVarios")->click();
        EXPECT_EQ(messages.shownTexts().value(0), QStringLiteral("Informe o código do endereço para poder gravar !"));
        EXPECT_FALSE(connection->inTransaction());
        // The row without a code is dropped, so leaving the window has nothing to post.
        detail->addresses().query().cancel();
        detail->B_Sair()->click();
    });
    EXPECT_EQ(countOf(QStringLiteral("select count(*) from korva_pcp.inventario_endereco where id_inventario = %1"
                                     " and id_endereco_almoxarifado = 34").arg(inventory)),
              1);
}

TEST_F(InventoryItems, AddressAddedToAStartedInventoryBlocksItsLabelsAndRemovalUnblocksThem)
{
    // The numbers below assume that address 34 starts with no blocked label.
    ASSERT_EQ(labelsBlockedAt(34), 0);
    const int history = scalar("select count(*) from korva_pcp.hist_bloqueio_lote_entrada").toInt();
    const QString unblockedAt34 = QStringLiteral("select count(*) from korva_pcp.hist_bloqueio_lote_entrada h"
                                                 "  join korva_pcp.lote_entrada le on le.id_lote_entrada = h.id_lote_entrada"
                                                 " where le.id_endereco_almoxarifado = 34 and h.bloqueado = 0");
    // Counted before the window opens, so only the unblocking done by this test adds to it.
    const int unblocked = countOf(unblockedAt34);
    editInventory(9, [&] {
        addItemTyping(QStringLiteral("10002"));
        detail->GravaItemPendente();
        // The address holds 3 labels that can be blocked. Each must be blocked and get one history
        // row, hence history + 3.
        EXPECT_EQ(labelsBlockedAt(34), 3);
        EXPECT_EQ(scalar("select count(*) from korva_pcp.hist_bloqueio_lote_entrada").toInt(), history + 3);

        auto &addresses = detail->addresses().query();
        ASSERT_TRUE(addresses.locate(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), {34.0}));
        messages.clear();
        addItemTyping(QStringLiteral("10002"));
        EXPECT_THROW(detail->GravaItemPendente(), db::Abort);
        // Only the beginning is compared, as the description of the address follows the code.
        EXPECT_TRUE(messages.shownTexts().value(0).startsWith(QStringLiteral("O Endereço 10002 - ")));
        addresses.cancel();

        // Cancelling the refused row may leave another row current, so the address is located
        // again before the delete acts on the current one.
        ASSERT_TRUE(addresses.locate(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), {34.0}));
        command("B_ExcluirItem")->click();
        EXPECT_EQ(labelsBlockedAt(34), 0);
        detail->B_Sair()->click();
    });
    // Removal must write history as well: one row with bloqueado 0 for each of the 3 labels.
    EXPECT_EQ(countOf(unblockedAt34), unblocked + 3);
}

TEST_F(InventoryItems, AnEditedProductRowIsNoDuplicateOfItselfButIsOfAnother)
{
    const qlonglong inventory = newProductInventory();
    editInventory(inventory, [&] {
        // Posts two rows, 1010 and 1020, so that the edits below have both themselves and another
        // row to collide with.
        addItemTyping(QStringLiteral("1010"));
        detail->GravaItemPendente();
        addItemTyping(QStringLiteral("1020"));
        detail->GravaItemPendente();
        db::Query &items = detail->products().query();
        ASSERT_TRUE(items.locate(QStringLiteral("CODIGO_PRODUTO"), {QStringLiteral("1010")}));
        messages.clear();
        command("B_AlterarItem")->click();
        ASSERT_TRUE(items.isEditing());
        // Typed over and back: the row is posted with its own code.
        items.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QStringLiteral("1030"));
        // Back to the row's own code. The duplicate check has to leave out the row being edited,
        // or this would be refused as a copy of itself.
        items.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QStringLiteral("1010"));
        EXPECT_NO_THROW(detail->GravaItemPendente());
        // Comparing with an empty list instead of calling isEmpty prints the unexpected texts on
        // failure.
        EXPECT_EQ(messages.shownTexts(), QStringList());

        ASSERT_TRUE(items.locate(QStringLiteral("CODIGO_PRODUTO"), {QStringLiteral("1020")}));
        command("B_AlterarItem")->click();
        ASSERT_TRUE(items.isEditing());
        // Now the code belongs to the other row, so posting 1020 as 1010 has to be refused.
        items.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QStringLiteral("1010"));
        EXPECT_THROW(detail->GravaItemPendente(), db::Abort);
        EXPECT_EQ(messages.shownTexts().value(0), QStringLiteral("O produto 1010 já foi incluído no inventário!!!"));
        // Restores 1020, so the inventory is saved with its two original rows.
        items.cancel();
        detail->B_Grava()->click();
    });
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from korva_pcp.inventario_produto where id_inventario = %1")
                         .arg(inventory))
                  .toInt(),
              2);
}

} // namespace

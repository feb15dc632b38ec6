#include "InventoryFixture.h"

#include "db/DbError.h"
#include "framework/DataGridWidget.h"
#include "inventory/AddressItems.h"
#include "inventory/ProductItems.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QTreeView>

namespace {

class InventoryItems : public InventoryFixture {
protected:
    // A pending product inventory of warehouse 1 with no items.
    qlonglong newProductInventory()
    {
        freeWarehouse(1);
        const qlonglong id = scalar("select korva_pcp.sq_inventario.nextval from dual").toLongLong();
        connection->execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                            " tipo_operacao, codigo_operacao, data_base_estoque, custo_medio)"
                            " values (:i, trunc(sysdate), 1, 0, 'I', 1, sysdate, 0)",
                            {{"i", id}});
        return id;
    }
    // Types a code into the code cell of a new item row and leaves the cell.
    void addItemTyping(const QString &code)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // editors of earlier rows
        command("B_IncluirItem")->click();
        auto *editor = detail->items().grid().findChild<QLineEdit *>(QStringLiteral("CellEditor"));
        ASSERT_NE(editor, nullptr);
        editor->setText(code);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    bool headerEditable() { return detail->E_Almoxarifado()->isEnabled() && detail->E_Operacao()->isEnabled(); }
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
        detail->GravaItemPendente();
        EXPECT_EQ(detail->products().query().recordCount(), 1);
        EXPECT_FALSE(headerEditable());

        addItemTyping(QStringLiteral("1010"));
        messages.clear();
        EXPECT_THROW(detail->GravaItemPendente(), db::Abort);
        EXPECT_EQ(messages.shownTexts().value(0), QStringLiteral("O produto 1010 já foi incluído no inventário!!!"));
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
        editor->setFocus();
        messages.clear();
        whenModal([](QDialog &search) {
            auto *grid = search.findChild<QAbstractItemView *>();
            ASSERT_NE(grid, nullptr);
            grid->setCurrentIndex(grid->model()->index(0, 0));
            search.accept();
        });
        editor->findChild<QAction *>(QStringLiteral("CellSearch"))->trigger();
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.shownTexts().join('|').toStdString();
        const QString chosen = detail->products().query().fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
        EXPECT_FALSE(chosen.isEmpty());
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
    editInventory(8, [&] {
        auto &products = detail->products().query();
        ASSERT_TRUE(products.locate(QStringLiteral("ID_INVENTARIO_PRODUTO"),
                                    {scalar("select min(ic.id_inventario_produto) from korva_pcp.inventario_contagem ic"
                                            " join korva_pcp.inventario_produto ip"
                                            " on ip.id_inventario_produto = ic.id_inventario_produto"
                                            " where ip.id_inventario = 8")}));
        EXPECT_FALSE(command("B_ExcluirItem")->isEnabled());
        const int before = products.recordCount();
        EXPECT_THROW(products.deleteRecord(), db::Abort);
        EXPECT_EQ(messages.shownTexts().value(0),
                  QStringLiteral("Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo."));
        EXPECT_EQ(products.recordCount(), before);
        detail->B_Sair()->click();
    });
}

TEST_F(InventoryItems, AddressCodesAreCheckedAgainstTheWarehouseAndTheOperation)
{
    connection->execute("update korva_mat.endereco_almoxarifado set ativo = 0 where codigo_almoxarifado = 2 and busca = 10003");
    const struct {
        const char *code;
        bool accepted;
    } cases[] = {{"40001", false}, {"10003", false}, {"10001", false}, {"10002", true}};
    editInventory(9, [&] {
        for (const auto &c : cases) {
            messages.clear();
            addItemTyping(QLatin1String(c.code));
            const bool refused = messages.shownTexts().contains(QStringLiteral("Endereço inválido ou não cadastrado."));
            EXPECT_EQ(!refused, c.accepted) << c.code << messages.shownTexts().join(QLatin1Char('|')).toStdString()
                                            << detail->addresses().query().fieldByName(QStringLiteral("CODIGO_ENDERECO")).asString().toStdString();
            detail->addresses().query().cancel();
        }
        detail->B_Sair()->click();
    });
}

TEST_F(InventoryItems, AddressAddedToAStartedInventoryBlocksItsLabelsAndRemovalUnblocksThem)
{
    ASSERT_EQ(labelsBlockedAt(34), 0);
    const int history = scalar("select count(*) from korva_pcp.hist_bloqueio_lote_entrada").toInt();
    editInventory(9, [&] {
        addItemTyping(QStringLiteral("10002"));
        detail->GravaItemPendente();
        EXPECT_EQ(labelsBlockedAt(34), 3);
        EXPECT_EQ(scalar("select count(*) from korva_pcp.hist_bloqueio_lote_entrada").toInt(), history + 3);

        auto &addresses = detail->addresses().query();
        ASSERT_TRUE(addresses.locate(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), {34.0}));
        messages.clear();
        addItemTyping(QStringLiteral("10002"));
        EXPECT_THROW(detail->GravaItemPendente(), db::Abort);
        EXPECT_TRUE(messages.shownTexts().value(0).startsWith(QStringLiteral("O Endereço 10002 - ")));
        addresses.cancel();

        ASSERT_TRUE(addresses.locate(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), {34.0}));
        command("B_ExcluirItem")->click();
        EXPECT_EQ(labelsBlockedAt(34), 0);
        detail->B_Sair()->click();
    });
    EXPECT_EQ(scalar("select count(*) from korva_pcp.hist_bloqueio_lote_entrada where bloqueado = 0").toInt() > 0, true);
}

} // namespace

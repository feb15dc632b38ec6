// The README's demo roads on a fresh account: korva-host creates the plant and records the collector rounds,
// and the inventories are closed through the list, detail and closing windows with what korva-host's start-up
// gives the plug-in and nothing else: no role-password variable, no setting written by the test. The plain
// road finalizes a product inventory and its document reaches the demo webhook receiver; the barcode road
// closes an inventory over all its planned counts, the address road over a recount. Each ends on its own
// inventory, and the stock of exactly the products or lines the supervisor marked follows the count.

#include "ProjectPrograms.h"
#include "framework/grids/DataGrid.h"
#include "host/app/HostSession.h"
#include "host/standin/database/StockBalance.h"
#include "inventory/countclosing/CountClosingWindow.h"
#include "inventory/detail/InventoryDetailWindow.h"
#include "inventory/detail/InventoryListWindow.h"
#include "inventory/productclosing/ProductClosingWindow.h"
#include "library/LibraryApplication.h"
#include "support/ScriptedMessageService.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QProcess>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeView>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using host_app_tests::runProgram;

// Started inventories of the small plant: product counting without barcode reads (three planned counts), and
// address counting (two planned counts).
constexpr double kProductInventory = 8;
constexpr double kBarcodeInventory = 11;
constexpr double kAddressInventory = 9;

// A free port: the receiver's default one would be shared by parallel runs of the suite.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

using Balance = QHash<qint64, standin::StockAmount>;

class DemoRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh account: no role-password variable, and no plug-in setting (which korva-host, run by an
        // earlier test of this program, may have written into the program's own settings folder).
        ASSERT_FALSE(qEnvironmentVariableIsSet("KORVA_ROLE_PASSWORD"));
        QSettings("Korva", "korva-inventario").remove("session/rolePassword");
        host("--size", "small", "--simulate-counts", "list");
    }
    void TearDown() override
    {
        library::LibraryApplication::instance().destroyNonModalWindows();
        library::LibraryApplication::instance().release();
        receiver.kill();
        receiver.waitForFinished();
    }

    // Runs korva-host on the plant, as the README's commands do from a terminal.
    template <typename... Arguments>
    void host(const Arguments &...arguments)
    {
        QString output;
        ASSERT_EQ(runProgram("korva-host", {"--db", plant, QString(arguments)...}, &output), 0) << output.toStdString();
    }
    // korva-host's start-up with its defaults, then the plug-in's DBSync and non-modal Ex_F_Inventario.
    void startPlugin()
    {
        QString startupOutput;
        QTextStream startup(&startupOutput);
        connection = korvahost::openPlant(plant, "small", "KORVA", startup);
        startReceiver();
        korvahost::prepareSession(*connection, {plant, "KORVA", "", "1", "1"});
        library::LibraryApplication &plugin = library::LibraryApplication::instance();
        plugin.load();
        plugin.synchronise(connection.get());
        plugin.openInventoryWindow(false);
        list = qobject_cast<inventory::TF_Inventario *>(plugin.newestInventoryWindow());
        ASSERT_NE(list, nullptr);
    }
    // Starts the receiver and points the plant's integration console at it.
    void startReceiver()
    {
        const QString port = QString::number(freePort());
        receiver.setProcessChannelMode(QProcess::MergedChannels);
        receiver.start(host_app_tests::programPath("korva-webhook-receiver"), {"--port", port});
        ASSERT_TRUE(receiver.waitForReadyRead(10000));
        received = QString::fromUtf8(receiver.readAll());
        ASSERT_TRUE(received.startsWith("listening on")) << received.toStdString();
        connection->execute("update korva_mat.integracao_api set url = :url where nome = 'VeltranaWebhooks'",
                            {{"url", "http://127.0.0.1:" + port}});
    }
    // What the receiver printed, waiting up to ten seconds for the text.
    bool receiverPrinted(const QString &text)
    {
        const QDeadlineTimer deadline(10000);
        while (!received.contains(text) && !deadline.hasExpired()) {
            receiver.waitForReadyRead(200);
            received += QString::fromUtf8(receiver.readAll());
        }
        return received.contains(text);
    }
    // Opens the inventory from the list (Empresa "<Todas>", Iniciado ticked) in the detail window, as
    // "&Altera" does, and presses the command there; the closing window it opens, if any, runs `closing`.
    // Afterwards checks that the detail window shows the inventory, in the state it was stored in.
    void pressInDetail(double inventory, const char *command, std::function<int(QDialog &)> closing = {})
    {
        list->CB_Empresa()->setCurrentIndex(list->CB_Empresa()->findData(0.0));
        list->CK_Iniciado()->setChecked(true);
        list->AtualizaLista();
        ASSERT_TRUE(list->MainTable().locate("ID_INVENTARIO", {inventory}));
        messages.onModal([&](QDialog &dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            if (closing)
                messages.onModal([&](QDialog &window) {
                    window.show();
                    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
                    const int result = closing(window);
                    window.hide();
                    return result;
                });
            else
                messages.answer(QMessageBox::Yes);
            EXPECT_NO_THROW(list->F_InventarioDetalhe()->button(command)->click());
            EXPECT_EQ(list->MainTable().fieldByName("ID_INVENTARIO").asFloat(), inventory);
            EXPECT_EQ(list->MainTable().fieldByName("SITUACAO").asInteger(), situation(inventory));
            list->MainTable().cancel();
            dialog.hide();
            return 0;
        });
        list->B_Altera()->click();
    }

    int situation(double inventory)
    {
        return connection->scalar("select situacao from korva_pcp.inventario where id_inventario = :i", {{"i", inventory}})
            .toInt();
    }
    // Every other inventory and its stock postings, as stored.
    QString others(double inventory)
    {
        QStringList stored;
        const QString sql = "select i.id_inventario || ':' || i.situacao || ':' || i.custo_medio || ':' ||"
                            " (select count(*) || '/' || nvl(sum(m.peso), 0) from korva_pcp.movimento_estoque m"
                            "   where m.id_inventario = i.id_inventario)"
                            " from korva_pcp.inventario i where i.id_inventario <> :i order by i.id_inventario";
        for (const QVariantList &row : connection->rows(sql, {{"i", inventory}}))
            stored << row.value(0).toString();
        return stored.join(' ');
    }
    // The balance of the inventory's warehouse at its stock date.
    Balance balance(double inventory)
    {
        const QVariantList row = connection->rows("select codigo_almoxarifado, to_char(nvl(data_base_estoque, data),"
                                                  " 'YYYY-MM-DD') from korva_pcp.inventario where id_inventario = :i",
                                                  {{"i", inventory}})
                                     .value(0);
        return standin::warehouseBalance(*connection, row.value(0).toLongLong(), row.value(1).toString() + " 23:59:59");
    }
    // Every product's balance moved by the given change, or kept when it has none.
    static void expectMovedBy(const Balance &before, const Balance &after, const Balance &change)
    {
        QSet<qint64> products(before.keyBegin(), before.keyEnd());
        for (auto it = after.keyBegin(); it != after.keyEnd(); ++it)
            products.insert(*it);
        for (qint64 product : products) {
            const standin::StockAmount moved = change.value(product);
            EXPECT_NEAR(after.value(product).weight, before.value(product).weight + moved.weight, 1e-6) << product;
            EXPECT_NEAR(after.value(product).quantity, before.value(product).quantity + moved.quantity, 1e-6) << product;
        }
    }

    testing_support::TempDir folder;
    const QString plant = folder.file("plant.db");
    testing_support::ScriptedMessageService messages;
    std::unique_ptr<db::Connection> connection;
    inventory::TF_Inventario *list = nullptr;
    QProcess receiver;
    QString received;
};

TEST_F(DemoRoad, ACountedInventoryIsFinalizedAndItsDocumentReachesTheReceiver)
{
    host("--simulate-counts", "8");
    startPlugin();
    pressInDetail(kProductInventory, "B_FinalizarContagem");

    ASSERT_FALSE(messages.shownTexts().isEmpty());
    EXPECT_TRUE(messages.shownTexts().last().startsWith("Finalizado com sucesso")) << messages.shownTexts().join(" | ").toStdString();
    EXPECT_EQ(situation(kProductInventory), 2);
    EXPECT_TRUE(receiverPrinted("\"id_integracao\": 8")) << received.toStdString();
    EXPECT_TRUE(received.contains("\"operacao\": \"insert\"")) << received.toStdString();
}

// The barcode road: each count is read, the count-closing window releases the next one until the last
// planned count, which closes with every other product ticked.
TEST_F(DemoRoad, ABarcodeInventoryClosesOnItsLastCountWithTheTickedProducts)
{
    const int counts = 3;
    host("--simulate-counts", "11", "--barcode-reads", "40");
    startPlugin();
    const QString othersBefore = others(kBarcodeInventory);
    Balance change;
    Balance before;
    for (int count = 1; count <= counts; ++count) {
        const bool last = count == counts;
        if (count > 1)
            host("--simulate-counts", "11", "--barcode-reads", "40");
        if (last)
            before = balance(kBarcodeInventory);
        pressInDetail(kBarcodeInventory, "B_FinalizarContagem", [&](QDialog &dialog) {
            auto &closing = dynamic_cast<inventory::TF_FechamentoContagemInventario &>(dialog);
            EXPECT_EQ(closing.edtContagem()->value(), count);
            if (!last) {
                messages.answer(QMessageBox::Yes);
                EXPECT_NO_THROW(closing.B_LiberarContagem()->click());
                return 0;
            }
            // Tick every other product the upper grid shows; the ticked ones take the count's figures.
            QAbstractItemModel *model = closing.cxGridFechamento()->view()->model();
            const int mark = closing.cxGridFechamento()->columnOf("ATUALIZAR");
            db::Query &products = closing.qryFechamento();
            for (int row = 0; row < model->rowCount(); row += 2) {
                EXPECT_TRUE(model->setData(model->index(row, mark), Qt::Checked, Qt::CheckStateRole));
                products.setRecNo(row + 1);
                const qint64 product = products.fieldByName("SEQUENCIAL_PRODUTO").asInteger();
                change[product] = {products.fieldByName("QUANTIDADE_CONTAGEM").asFloat() - before.value(product).quantity,
                                   products.fieldByName("PESO_CONTAGEM").asFloat() - before.value(product).weight};
            }
            EXPECT_FALSE(change.isEmpty());
            messages.answer(QMessageBox::Yes);
            EXPECT_NO_THROW(closing.B_Finalizar()->click());
            return 0;
        });
        EXPECT_EQ(situation(kBarcodeInventory), last ? 2 : 1) << count;
    }
    expectMovedBy(before, balance(kBarcodeInventory), change);
    EXPECT_EQ(others(kBarcodeInventory), othersBefore);
}

// The address road: count 1 leaves divergent lines and releases count 2, whose lines of the first chamber
// are selected and finalized.
TEST_F(DemoRoad, AnAddressInventoryClosesOnItsRecountWithTheSelectedLines)
{
    // The small plant's few labels need larger shares than the defaults to miss some and misplace others.
    const auto recordCount = [this] { host("--simulate-counts", "9", "--missing-share", "0.3", "--misplaced-share", "0.3"); };
    recordCount();
    startPlugin();
    const QString othersBefore = others(kAddressInventory);
    pressInDetail(kAddressInventory, "B_FinalizarContagem", [&](QDialog &dialog) {
        auto &closing = dynamic_cast<inventory::TF_FechamentoInventarioProduto &>(dialog);
        EXPECT_EQ(closing.SE_Contagem()->value(), 1);
        messages.answer(QMessageBox::Yes);
        EXPECT_NO_THROW(closing.B_LiberarContagem()->click());
        return 0;
    });
    recordCount();
    const Balance before = balance(kAddressInventory);
    double chamber = 0;
    pressInDetail(kAddressInventory, "B_FinalizarContagem", [&](QDialog &dialog) {
        auto &closing = dynamic_cast<inventory::TF_FechamentoInventarioProduto &>(dialog);
        EXPECT_EQ(closing.SE_Contagem()->value(), 2);
        EXPECT_GT(closing.TC_Camara()->count(), 1);
        // The first chamber with divergent lines; the grid takes a new model with each tab.
        const auto shownLines = [&closing] { return closing.G_Contagem()->view()->model()->rowCount(); };
        for (int tab = 1; tab < closing.TC_Camara()->count() && shownLines() == 0; ++tab)
            closing.TC_Camara()->setCurrentIndex(tab);
        chamber = closing.V_IdCamara;
        EXPECT_GT(shownLines(), 0);
        closing.MarcaTodos(inventory::closing::MarkAll::Select);
        messages.answer(QMessageBox::Yes);
        EXPECT_NO_THROW(closing.B_Finalizar()->click());
        return 0;
    });
    EXPECT_EQ(situation(kAddressInventory), 2) << messages.shownTexts().join(" | ").toStdString();
    // Each marked line moves its product's stock from what the line had in stock to what it counted.
    Balance change;
    const QString marked = "select sequencial_produto, sum(nvl(volume_contagem, 0) - nvl(volume_estoque, 0)),"
                           " sum(nvl(peso_contagem, 0) - nvl(peso_estoque, 0))"
                           " from korva_pcp.temp_contagem_endereco_pallet"
                           " where id_inventario = 9 and numero_contagem = 2 and atualizar_conforme_contagem = 1"
                           " group by sequencial_produto";
    for (const QVariantList &row : connection->rows(marked))
        change[row.value(0).toLongLong()] = {row.value(1).toDouble(), row.value(2).toDouble()};
    EXPECT_FALSE(change.isEmpty());
    // Only lines of the chamber the supervisor looked at (the chamber of their stock side) were marked.
    EXPECT_EQ(connection->scalar("select count(*) from korva_pcp.temp_contagem_endereco_pallet t"
                                 " where t.id_inventario = 9 and t.atualizar_conforme_contagem = 1"
                                 "   and nvl(t.id_camara_estoque, -1) <> :chamber",
                                 {{"chamber", chamber}})
                  .toInt(),
              0);
    expectMovedBy(before, balance(kAddressInventory), change);
    EXPECT_EQ(others(kAddressInventory), othersBefore);
}

} // namespace

// The README's demo road on a fresh account: korva-host creates the plant and records a collector round on
// a started inventory, the demo webhook receiver runs, and the inventory is finalized through the list and
// detail windows with what korva-host's start-up gives the plug-in and nothing else: no role-password
// variable, no setting written by the test.

#include "host/app/HostSession.h"
#include "inventory/InventoryDetailWindow.h"
#include "inventory/InventoryListWindow.h"
#include "library/LibraryApplication.h"
#include "support/ScriptedMessageService.h"
#include "ProjectPrograms.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using host_app_tests::runProgram;

constexpr double kInventory = 8; // a started product inventory of the small plant, without barcode reads

// A free port: the receiver's default one would be shared by parallel runs of the suite.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class DemoRoad : public ::testing::Test {
protected:
    void TearDown() override
    {
        library::LibraryApplication::instance().destroyNonModalWindows();
        library::LibraryApplication::instance().release();
        receiver.kill();
        receiver.waitForFinished();
    }

    // Starts the receiver and points the plant's integration console at it.
    void startReceiver(db::Connection &connection)
    {
        const QString port = QString::number(freePort());
        receiver.setProcessChannelMode(QProcess::MergedChannels);
        receiver.start(host_app_tests::programPath("korva-webhook-receiver"), {"--port", port});
        ASSERT_TRUE(receiver.waitForReadyRead(10000));
        received = QString::fromUtf8(receiver.readAll());
        ASSERT_TRUE(received.startsWith("listening on")) << received.toStdString();
        connection.execute("update korva_mat.integracao_api set url = :url where nome = 'VeltranaWebhooks'",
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
    // Opens the inventory from the list in the detail window, as "&Altera" does, and presses "Finalizar".
    void finalizeFromTheWindows(inventory::TF_Inventario &list)
    {
        list.CB_Empresa()->setCurrentIndex(list.CB_Empresa()->findData(0.0));
        list.CK_Iniciado()->setChecked(true);
        list.AtualizaLista();
        ASSERT_TRUE(list.MainTable().locate("ID_INVENTARIO", {kInventory}));
        messages.onModal([&](QDialog &dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            messages.answer(QMessageBox::Yes);
            list.F_InventarioDetalhe()->button("B_FinalizarContagem")->click();
            dialog.hide();
            return 0;
        });
        list.B_Altera()->click();
    }

    testing_support::TempDir folder;
    testing_support::ScriptedMessageService messages;
    QProcess receiver;
    QString received;
};

TEST_F(DemoRoad, ACountedInventoryIsFinalizedAndItsDocumentReachesTheReceiver)
{
    // A fresh account: no role-password variable, and no plug-in setting (which korva-host, run by an earlier
    // test of this program, may have written into the program's own settings folder).
    ASSERT_FALSE(qEnvironmentVariableIsSet("KORVA_ROLE_PASSWORD"));
    QSettings("Korva", "korva-inventario").remove("session/rolePassword");
    const QString plant = folder.file("plant.db");
    QString output;
    ASSERT_EQ(runProgram("korva-host", {"--db", plant, "--size", "small", "--simulate-counts", "list"}, &output), 0)
        << output.toStdString();
    ASSERT_EQ(runProgram("korva-host", {"--db", plant, "--simulate-counts", "8"}, &output), 0) << output.toStdString();

    // korva-host's start-up with its defaults, then the plug-in's DBSync and non-modal Ex_F_Inventario.
    QString startupOutput;
    QTextStream startup(&startupOutput);
    auto connection = korvahost::openPlant(plant, "small", "KORVA", startup);
    startReceiver(*connection);
    korvahost::prepareSession(*connection, {plant, "KORVA", "", "1", "1"});
    library::LibraryApplication &plugin = library::LibraryApplication::instance();
    plugin.load();
    plugin.synchronise(connection.get());
    plugin.openInventoryWindow(false);
    auto *list = qobject_cast<inventory::TF_Inventario *>(plugin.newestInventoryWindow());
    ASSERT_NE(list, nullptr);
    finalizeFromTheWindows(*list);

    ASSERT_FALSE(messages.shownTexts().isEmpty());
    EXPECT_TRUE(messages.shownTexts().last().startsWith("Finalizado com sucesso")) << messages.shownTexts().join(" | ").toStdString();
    EXPECT_EQ(connection->scalar("select situacao from korva_pcp.inventario where id_inventario = 8").toInt(), 2);
    EXPECT_TRUE(receiverPrinted("\"id_integracao\": 8")) << received.toStdString();
    EXPECT_TRUE(received.contains("\"operacao\": \"insert\"")) << received.toStdString();
}

} // namespace

// A workstation that finalizes an inventory from its detail window, as the user does, and stops for good at
// a chosen point of the posting so that the test can kill it there:
//   reliability_finalize_child DATABASE INVENTORY STOP
// STOP is "commit" (just before the posting transaction commits), a table name (just before the first
// statement that writes it) or "never". On stopping it prints "stopped" and waits to be killed. DATABASE is
// an embedded file or a server address; on a server it finalizes without stopping (STOP "never"). At the end it
// prints the texts of the message boxes it was shown, one per line, and the inventory's state.
#include "db/sqlite/FaultPlan.h"
#include "db/sqlite/SqliteConnection.h"
#include "host/standin/database/StandinDatabase.h"
#include "inventory/detail/InventoryDetailWindow.h"
#include "inventory/detail/InventoryListWindow.h"
#include "library/LibraryApplication.h"
#include "support/ScriptedMessageService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <cstdio>
#include <unistd.h>

namespace {

bool isStopPoint(const QString &stop, const QString &statement)
{
    if (stop == QLatin1String("commit"))
        return statement.isEmpty();
    static const QStringList writes = {QStringLiteral("insert into"), QStringLiteral("update"),
                                       QStringLiteral("delete from")};
    const QString simplified = statement.simplified().toLower().remove(QLatin1Char('"'));
    return std::any_of(writes.begin(), writes.end(), [&](const QString &write) {
        return simplified.contains(write + QLatin1Char(' ') + stop.toLower());
    });
}

[[noreturn]] void stopForGood()
{
    std::fputs("stopped\n", stdout);
    std::fflush(stdout);
    for (;;)
        pause();
}

void openInDetail(inventory::TF_Inventario &list, qlonglong inventory)
{
    list.CB_Empresa()->setCurrentIndex(list.CB_Empresa()->findData(0.0));
    list.CK_Pendente()->setChecked(true);
    list.CK_Iniciado()->setChecked(true);
    list.CK_Finalizado()->setChecked(true);
    list.AtualizaLista();
    if (!list.MainTable().locate(QStringLiteral("ID_INVENTARIO"), {double(inventory)}))
        throw std::runtime_error("inventory not listed");
    list.B_Altera()->click();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fputs("usage: reliability_finalize_child DATABASE INVENTORY STOP\n", stderr);
        return 2;
    }
    const QString stop = QString::fromLocal8Bit(argv[3]);
    testing_support::ScriptedMessageService messages;
    auto &library = library::LibraryApplication::instance();
    library.load();
    auto connection = standin::openDatabase(QString::fromLocal8Bit(argv[1]));
    auto *embedded = dynamic_cast<db::SqliteConnection *>(connection.get());
    if (!embedded && stop != QLatin1String("never")) {
        std::fputs("a server workstation cannot stop halfway\n", stderr);
        return 2;
    }
    connection->setUserName(QStringLiteral("KORVA"));
    library.synchronise(connection.get());

    db::FaultPlan observer;
    observer.observeSteps([&](const QString &statement) {
        if (isStopPoint(stop, statement))
            stopForGood();
    });
    auto list = std::make_unique<inventory::TF_Inventario>();
    list->show();
    messages.onModal([&](QDialog &detail) {
        detail.show();
        messages.answer(QMessageBox::Yes);
        if (embedded)
            embedded->setFaultPlan(&observer);
        list->F_InventarioDetalhe()->button(QStringLiteral("B_FinalizarContagem"))->click();
        if (embedded)
            embedded->setFaultPlan(nullptr);
        return 0;
    });
    openInDetail(*list, QString::fromLocal8Bit(argv[2]).toLongLong());
    const QVariant state = connection->scalar(QStringLiteral("select situacao from korva_pcp.inventario where id_inventario = :i"),
                                              {{QStringLiteral("i"), QString::fromLocal8Bit(argv[2]).toLongLong()}});
    for (const QString &text : messages.shownTexts())
        std::printf("shown: %s\n", qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    std::printf("finished in state %d\n", state.toInt());
    list.reset();
    library.release();
    return 0;
}

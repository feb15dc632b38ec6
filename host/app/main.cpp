// korva-host: the stand-in ERP. Opens the stand-in database, writes the session rows, loads the
// physical-inventory plug-in and drives it through its three exports, as the real host does.

#include "CountSimulationCommand.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "PluginLoader.h"
#include "ReportPageRenderer.h"
#include "WindowRenderer.h"
#include "db/Connection.h"
#include "db/DbError.h"

#include <QApplication>
#include <QTextStream>
#include <cstring>

namespace {

bool hasOption(int argc, char *argv[], const char *option)
{
    const std::size_t length = std::strlen(option);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], option, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '='))
            return true;
    return false;
}

// The newest started inventory counted by address (not by pallet) that has label counts, or an empty text.
double countedAddressInventory(db::Connection &connection)
{
    return connection
        .scalar(QStringLiteral("select nvl(max(i.id_inventario), 0) from korva_pcp.inventario i, korva_pcp.operacao_inventario o"
                               " where o.codigo_operacao = i.codigo_operacao and i.situacao = 1"
                               " and o.realizar_contagem_endereco = 1 and o.realizar_contagem_pallet = 0 and exists (select 1"
                               " from korva_pcp.inventario_produto p, korva_pcp.inventario_contagem c"
                               " where p.id_inventario = i.id_inventario and c.id_inventario_produto = p.id_inventario_produto)"))
        .toDouble();
}

// The first pending address inventory, whose detail window includes addresses through the address dialog; 0
// when the plant has none.
double pendingAddressInventory(db::Connection &connection)
{
    return connection
        .scalar(QStringLiteral("select nvl(min(i.id_inventario), 0) from korva_pcp.inventario i, korva_pcp.operacao_inventario o"
                               " where o.codigo_operacao = i.codigo_operacao and i.situacao = 0"
                               " and o.realizar_contagem_endereco = 1"))
        .toDouble();
}

// The newest started inventory counted by labels (neither by address nor by pallet, no barcode reads) that has
// label counts, or 0.
double countedLabelInventory(db::Connection &connection)
{
    return connection
        .scalar(QStringLiteral("select nvl(max(i.id_inventario), 0) from korva_pcp.inventario i, korva_pcp.operacao_inventario o"
                               " where o.codigo_operacao = i.codigo_operacao and i.situacao = 1"
                               " and o.realizar_contagem_endereco = 0 and o.realizar_contagem_pallet = 0"
                               " and not exists (select 1 from korva_pcp.inventario_codbar c where c.id_inventario = i.id_inventario)"
                               " and exists (select 1 from korva_pcp.inventario_produto p, korva_pcp.inventario_contagem c"
                               " where p.id_inventario = i.id_inventario and c.id_inventario_produto = p.id_inventario_produto)"))
        .toDouble();
}

// Rendering to files, simulating counts and the help and version texts show no window, so they must run
// without a display.
bool runsWithoutDisplay(int argc, char *argv[])
{
    for (const char *option : {"--png", "--simulate-counts", "--help", "-h", "--help-all", "--version", "-v"})
        if (hasOption(argc, argv, option))
            return true;
    return false;
}

// Whether Qt has a screen to open the windows on: a platform chosen by the user, or an X11 or Wayland
// display.
bool hasDisplay()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
           || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// The first started inventory with barcode reads; 0 when the plant has none.
double startedBarcodeInventory(db::Connection &connection)
{
    return connection
        .scalar(QStringLiteral("select nvl(min(i.id_inventario), 0) from korva_pcp.inventario i where i.situacao = 1"
                               " and exists (select 1 from korva_pcp.inventario_codbar c"
                               " where c.id_inventario = i.id_inventario)"))
        .toDouble();
}

int run(QApplication &app, const korvahost::HostOptions &options)
{
    QTextStream out(stdout);
    auto connection = korvahost::openPlant(options.database, options.size, options.user, out);
    if (!options.simulateCounts.isEmpty()) {
        korvahost::runCountSimulation(*connection, options, out);
        return 0;
    }
    korvahost::prepareSession(*connection, {options.database, options.user, options.password, options.company,
                                            options.language});
    korvahost::PluginLoader plugin(options.plugin);
    plugin.dbSync(*connection);
    if (!options.pngFolder.isEmpty()) {
        plugin.openInventoryWindow(false);
        QStringList files = korvahost::renderVisibleWindows(options.pngFolder);
        // The detail window of the list's current inventory, as "&Altera" opens it.
        files << korvahost::renderModalOpenedBy(QStringLiteral("B_Altera"), options.pngFolder);
        // The count-closing window of the plant's started barcode inventory and the closing window of an address
        // inventory with counts, as their detail window's "Finalizar" opens them, then the chart view each opens
        // and the address closing's divergence split ("Divergência").
        const QStringList toClosing = {QStringLiteral("B_Altera"), QStringLiteral("B_FinalizarContagem")};
        const QStringList toCharts = toClosing + QStringList{QStringLiteral("B_Grafico")};
        const QStringList toSplit = toClosing + QStringList{QStringLiteral("B_Divergencia")};
        for (const QStringList &chain : {toClosing, toCharts})
            if (korvahost::selectInventoryInList(startedBarcodeInventory(*connection)))
                files << korvahost::renderModalChain(chain, options.pngFolder);
        for (const QStringList &chain : {toClosing, toCharts, toSplit})
            if (korvahost::selectInventoryInList(countedAddressInventory(*connection)))
                files << korvahost::renderModalChain(chain, options.pngFolder);
        // The address closing again with every column the user may add to its lines, the split's among them.
        if (korvahost::selectInventoryInList(countedAddressInventory(*connection)))
            files << korvahost::renderModalChainWithEveryColumn(toClosing, options.pngFolder);
        // The address inclusion dialog of a pending address inventory, as its detail window's "Incluir Vários"
        // opens it.
        if (korvahost::selectInventoryInList(pendingAddressInventory(*connection)))
            files << korvahost::renderModalChain({QStringLiteral("B_Altera"), QStringLiteral("B_IncluirVarios")},
                                                 options.pngFolder);
        // What finalizing an inventory counted by labels will post, as its detail window previews it.
        if (korvahost::selectInventoryInList(countedLabelInventory(*connection)))
            files << korvahost::renderModalChain({QStringLiteral("B_Altera"), QStringLiteral("B_PreviaFinalizacao")},
                                                 options.pngFolder);
        // The list's preview of its listing, the export dialog it opens, and the list's filter dialog.
        files << korvahost::renderModalChain({QStringLiteral("B_Print")}, options.pngFolder);
        files << korvahost::renderModalChain({QStringLiteral("B_Print"), QStringLiteral("B_Exportar")}, options.pngFolder);
        files << korvahost::renderModalChain({QStringLiteral("B_Filtro")}, options.pngFolder);
        files << korvahost::renderReportPages(options.pngFolder);
        for (const QString &file : files)
            out << "Wrote " << file << '\n';
        QApplication::closeAllWindows();
    } else if (options.modal) {
        plugin.openInventoryWindow(true);
    } else {
        plugin.openInventoryWindow(false);
        app.exec();
    }
    plugin.libExit();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (runsWithoutDisplay(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!hasDisplay()) {
        QTextStream(stderr) << "korva-host: the windows need a display (DISPLAY or WAYLAND_DISPLAY is not set);"
                               " --png FOLDER renders them to files without one\n";
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Korva"));
    QApplication::setApplicationName(QStringLiteral("korva-host"));
    QApplication::setApplicationVersion(QStringLiteral(KORVA_VERSION));
    try {
        return run(app, korvahost::parseHostOptions(app));
    } catch (const db::DbError &error) {
        QTextStream(stderr) << "korva-host: " << error.message() << '\n';
    } catch (const std::exception &error) {
        QTextStream(stderr) << "korva-host: " << error.what() << '\n';
    }
    return 1;
}

// The product-closing window on a large generated plant: opening it (snapshot generation, the chamber list
// and the line queries, grid filled) for the started address inventory and the started product inventory:
// the first opening of a count, the repeated one with nothing read in between against the grid's two raw
// statements in the same run, the same with the columns of each line's divergence split shown (read with the
// lines, paired with them) and what they add, and the one after a read changed; the split's statement over the
// largest count; switching the view and the chamber; "Selecionar Todos"; the
// summary of what finalizing posts over the largest count (the product inventory's, every line marked), read
// whole as when the lines load and for one product as after a mark; and, after releasing and simulating
// count 2 of the address inventory, reopening on count 2 and finalizing it.
// Prints the medians and the peak memory.
//
//     product_closing_bench [plant.db] [--runs N]
//
// The plant comes from the argument or KORVA_BENCH_PLANT, or is generated into a temporary folder (10 to
// 15 s); the run works on a copy of it, so the named plant stays as it was. In the copy the labels of every
// other warehouse move to the product inventory's warehouse, which then holds nearly all of the plant's
// labels (the generator spreads them over the warehouses), and the webhook resource is disabled: finalizing
// measures the host's package and the window, not the document (see finalize_bench).

#include "BenchSupport.h"
#include "db/Connection.h"
#include "framework/grids/DataGrid.h"
#include "framework/forms/FigureStrip.h"
#include "host/standin/simulation/CountSimulation.h"
#include "inventory/core/SnapshotPostings.h"
#include "inventory/core/StoredHeader.h"
#include "inventory/productclosing/ProductClosingLines.h"
#include "inventory/productclosing/ProductClosingService.h"
#include "inventory/productclosing/ProductClosingWindow.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

using bench::Clock;
using bench::millisecondsBetween;

constexpr double kGoalOpenMs = 1500.0;
// A repeated opening with no new reads, against the grid's two statements.
constexpr double kGoalOpenRatio = 1.2;
constexpr double kGoalSwitchMs = 300.0;
constexpr double kGoalSelectAllMs = 2000.0;
constexpr double kGoalPeakMb = 300.0;
// The summary of what finalizing posts: read whole from the snapshot when the lines load, and for the
// products marked after every mark.
constexpr double kGoalSummaryOpenMs = 300.0;
constexpr double kGoalSummaryMs = 50.0;
// Each line's divergence split while its columns show: its statement and its pairing with the lines, added to
// every loading of them.
constexpr double kGoalSplitMs = 300.0;

// Answers every question with Yes and reports errors and warnings.
class YesMessages : public bench::DetailWindowMessages {
public:
    QMessageBox::StandardButton ask(const ui::MessageRequest &request) override
    {
        if (request.icon == QMessageBox::Critical || request.icon == QMessageBox::Warning)
            reportUnexpected(request);
        return request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    }

protected:
    void whileShown() override {}
};

struct Row {
    QString operation;
    int rows = 0;
    double ms = 0;
    double rawMs = 0; // 0: no raw counterpart
    double goalMs = 0;
    double goalRatio = 0; // 0: the ratio to the raw statements has no goal
};

qint64 largestStarted(db::Connection &connection, const QString &itemsTable, bool byAddress)
{
    return connection
        .scalar(QStringLiteral("select i.id_inventario from korva_pcp.inventario i, korva_pcp.operacao_inventario o"
                               " where i.situacao = 1 and o.codigo_operacao = i.codigo_operacao"
                               " and o.realizar_contagem_pallet = 0 and o.realizar_contagem_endereco = %2"
                               " order by (select count(*) from %1 x where x.id_inventario = i.id_inventario) desc")
                    .arg(itemsTable)
                    .arg(byAddress ? 1 : 0))
        .toLongLong();
}

double timed(const std::function<void()> &action)
{
    const auto start = Clock::now();
    action();
    QApplication::processEvents();
    return millisecondsBetween(start, Clock::now());
}

class ClosingBench {
public:
    ClosingBench(db::Connection &connection, int runs) : connection_(connection), runs_(runs) {}

    // Opens the window on the inventory once and then `runs` times against the raw statements of the chamber list
    // and the first tab's lines, the floor of an opening; leaves the last window open. The first opening writes
    // the count's whole snapshot and is shown apart; the later ones, with nothing read in between, find it
    // current and leave it as it is. Then `runs` openings each after a collector changed one of the count's
    // reads, which fill the snapshot again over the rows it has. The ratio's goal holds where the statements
    // outweigh the window's own fixed cost.
    void measureOpening(const QString &name, qint64 inventory, double goalRatio)
    {
        connection_.executeNative(QStringLiteral("DELETE FROM \"korva_pcp.temp_contagem_endereco_pallet\" WHERE ID_INVENTARIO = %1")
                                      .arg(inventory));
        const double firstMs = openWindow(inventory);
        std::vector<double> windowMs;
        std::vector<double> rawMs;
        std::vector<double> snapshotMs;
        std::vector<double> splitShownMs;
        int rows = 0;
        int splitRows = 0;
        for (int run = 0; run < runs_; ++run) {
            splitShownMs.push_back(openWindow(inventory, true));
            splitRows = window_->lines().Q_DivergenciaLinha.recordCount();
            windowMs.push_back(openWindow(inventory));
            inventory::ProductClosingLines &lines = window_->lines();
            const auto start = Clock::now();
            inventory::ProductClosingService(connection_).generateSnapshot(double(inventory), window_->V_NumeroContagem);
            const auto statements = Clock::now();
            snapshotMs.push_back(millisecondsBetween(start, statements));
            bench::runRaw(connection_, lines.Q_Camaras);
            rows = bench::runRaw(connection_, lines.Q_Contagem).rows;
            rawMs.push_back(millisecondsBetween(statements, Clock::now()));
            if (rows != lines.Q_Contagem.recordCount())
                std::fprintf(stderr, "%s: the window shows %d lines, the statement returns %d\n", qPrintable(name),
                             lines.Q_Contagem.recordCount(), rows);
        }
        std::vector<double> afterReadMs;
        const QVariant read = connection_.scalar(
            QStringLiteral("select min(c.id_inventario_contagem) from korva_pcp.inventario_contagem c,"
                           " korva_pcp.inventario_produto ip where ip.id_inventario_produto = c.id_inventario_produto"
                           " and ip.id_inventario = :i"),
            {{QStringLiteral("i"), inventory}});
        for (int run = 0; run < runs_; ++run) {
            connection_.execute(QStringLiteral("update korva_pcp.inventario_contagem set id_pallet = id_pallet"
                                               " where id_inventario_contagem = :c"),
                                {{QStringLiteral("c"), read}});
            afterReadMs.push_back(openWindow(inventory));
        }
        table.push_back({QStringLiteral("open: ") + name + QStringLiteral(", first of its count"), rows, firstMs, 0,
                         kGoalOpenMs});
        table.push_back({QStringLiteral("open: ") + name, rows, bench::median(windowMs), bench::median(rawMs), kGoalOpenMs,
                         goalRatio});
        table.push_back({QStringLiteral("  of which the snapshot block"), 0, bench::median(snapshotMs), 0, 0});
        table.push_back({QStringLiteral("open: ") + name + QStringLiteral(", split's columns shown"), splitRows,
                         bench::median(splitShownMs), 0, kGoalOpenMs});
        table.push_back({QStringLiteral("  added by the split's columns"), 0,
                         bench::median(splitShownMs) - bench::median(windowMs), 0, kGoalSplitMs});
        table.push_back({QStringLiteral("open: ") + name + QStringLiteral(", after a read changed"), rows,
                         bench::median(afterReadMs), bench::median(rawMs), kGoalOpenMs});
    }

    // A new window on the inventory, opened and shown; with `splitShown`, the user's choice of the divergence
    // split's columns kept from an earlier opening.
    double openWindow(qint64 inventory, bool splitShown = false)
    {
        window_.reset();
        return timed([&] {
            window_ = std::make_unique<inventory::TF_FechamentoInventarioProduto>(connection_);
            framework::DataGrid &lines = *window_->G_Contagem();
            for (const framework::GridColumn &column : lines.columns())
                if (splitShown && column.choosable)
                    lines.setColumnVisible(column.fieldName, true);
            window_->AbreInventario(double(inventory));
            window_->show();
        });
    }

    void measureSwitches()
    {
        std::vector<double> viewMs;
        std::vector<double> chamberMs;
        for (int run = 0; run < runs_; ++run) {
            viewMs.push_back(timed([&] { window_->RB_Identica()->setChecked(true); }));
            viewMs.push_back(timed([&] { window_->RB_Divergente()->setChecked(true); }));
            QTabBar *tabs = window_->TC_Camara();
            if (tabs->count() > 1) {
                chamberMs.push_back(timed([&] { tabs->setCurrentIndex(1); }));
                chamberMs.push_back(timed([&] { tabs->setCurrentIndex(0); }));
            }
        }
        table.push_back({QStringLiteral("switch: divergent / identical lines"), window_->lines().Q_Contagem.recordCount(),
                         bench::median(viewMs), 0, kGoalSwitchMs});
        table.push_back({QStringLiteral("switch: chamber tab"), window_->TC_Camara()->count(), bench::median(chamberMs), 0,
                         kGoalSwitchMs});
    }

    // Marks the divergent lines shown.
    void measureSelectAll(const QString &name)
    {
        const double ms = timed([&] { window_->MarcaTodos(inventory::closing::MarkAll::Select); });
        table.push_back({QStringLiteral("\"Selecionar Todos\": ") + name, window_->lines().Q_Contagem.recordCount(), ms, 0,
                         kGoalSelectAllMs});
    }

    // The summary's statement over the largest snapshot of the plant, every line marked: what a summary after
    // a mark costs where a count holds most of the plant's labels.
    void measureSummaryStatement(qint64 inventory)
    {
        connection_.execute(QStringLiteral("update korva_pcp.temp_contagem_endereco_pallet set atualizar_conforme_contagem = 1"
                                           " where id_inventario = :i"),
                            {{QStringLiteral("i"), inventory}});
        std::vector<double> wholeMs;
        std::vector<double> productMs;
        QList<inventory::MarkedProduct> products;
        for (int run = 0; run < runs_; ++run) {
            auto start = Clock::now();
            products = inventory::snapshotPostings(connection_, inventory, 1);
            wholeMs.push_back(millisecondsBetween(start, Clock::now()));
            start = Clock::now();
            inventory::snapshotPostingOf(connection_, inventory, 1, products.value(run % products.size()).product);
            productMs.push_back(millisecondsBetween(start, Clock::now()));
        }
        table.push_back({QStringLiteral("summary on loading the largest count"), int(products.size()),
                         bench::median(wholeMs), 0, kGoalSummaryOpenMs});
        table.push_back({QStringLiteral("summary after a mark in the largest count"), 1, bench::median(productMs), 0,
                         kGoalSummaryMs});
    }

    // The split's statement over the largest snapshot of the plant, every chamber: what showing the split's
    // columns would add to each loading of a count as large, counted by address over a warehouse without
    // chambers. The window offers no split for this inventory (counted by product), so it has no goal.
    void measureSplitStatement(qint64 inventory)
    {
        inventory::ProductClosingLines lines(connection_);
        std::vector<double> splitMs;
        for (int run = 0; run < runs_; ++run)
            splitMs.push_back(timed([&] { lines.openLineSplit(double(inventory), 1, 0); }));
        table.push_back({QStringLiteral("split statement over the largest count"), lines.Q_DivergenciaLinha.recordCount(),
                         bench::median(splitMs), 0, 0});
    }

    // Count 2 of the address inventory: released and simulated, the window reopened on it, every chamber's
    // lines marked, and the count finalized through the service.
    void measureRecountFinalization(qint64 inventory)
    {
        window_.reset();
        inventory::ProductClosingService service(connection_);
        service.releaseNextCount(double(inventory), 1, false);
        standin::CountSimulationSettings settings;
        settings.inventoryId = inventory;
        settings.seed = 2;
        standin::simulateCounts(connection_, settings);
        measureOpening(QStringLiteral("address inventory, count 2"), inventory, 0);
        double markMs = 0;
        for (int tab = 0; tab < qMax(1, window_->TC_Camara()->count()); ++tab) {
            window_->TC_Camara()->setCurrentIndex(tab);
            markMs += timed([&] { window_->MarcaTodos(inventory::closing::MarkAll::Select); });
        }
        table.push_back({QStringLiteral("mark every divergent line of count 2"), 0, markMs, 0, 0});
        inventory::StoredHeader header(connection_, double(inventory));
        const auto start = Clock::now();
        const inventory::Outcome outcome = service.finalize(double(inventory), 2, header);
        const double finalizeMs = millisecondsBetween(start, Clock::now());
        if (!outcome.isDone())
            std::fprintf(stderr, "finalizing failed: %s\n", qPrintable(outcome.message()));
        table.push_back({QStringLiteral("finalize count 2 (products, package, header)"), 0, finalizeMs, 0, 0});
        window_.reset();
    }

    bool print() const
    {
        std::printf("%-48s %7s %9s %9s %7s\n", "operation", "rows", "ms", "raw ms", "ratio");
        bool met = true;
        for (const Row &row : table) {
            const double ratio = row.rawMs > 0 ? row.ms / row.rawMs : 0;
            const bool ok = (row.goalMs == 0 || row.ms < row.goalMs) && (row.goalRatio == 0 || ratio <= row.goalRatio);
            met = met && ok;
            bench::recordFigure(row.operation + QStringLiteral(" ms"), row.ms);
            std::printf("%-48s %7d %9.1f %9.1f %7.2f%s\n", qPrintable(row.operation), row.rows, row.ms, row.rawMs, ratio,
                        ok ? "" : "  (goal missed)");
        }
        return met;
    }

    std::vector<Row> table;

private:
    db::Connection &connection_;
    int runs_;
    std::unique_ptr<inventory::TF_FechamentoInventarioProduto> window_;
};

} // namespace

int main(int argc, char **argv)
{
    bench::Options options = bench::parseOptions(argc, argv, 3);
    QTemporaryDir folder;
    const QString copy = bench::workingCopyOfPlant(options, folder);
    if (copy.isEmpty())
        return 1;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    YesMessages messages;
    auto connection = bench::openAsHost(copy);
    const bench::HostLibrary library(*connection);
    connection->executeAutonomous(QStringLiteral("UPDATE \"korva_mat.integracao_api\" SET URL = NULL"));

    const qint64 addressInventory = largestStarted(*connection, QStringLiteral("korva_pcp.inventario_endereco"), true);
    const qint64 productInventory = largestStarted(*connection, QStringLiteral("korva_pcp.inventario_produto"), false);
    connection->execute(QStringLiteral("update korva_pcp.lote_entrada set codigo_almoxarifado ="
                                       " (select codigo_almoxarifado from korva_pcp.inventario where id_inventario = :p)"
                                       " where codigo_almoxarifado <> (select codigo_almoxarifado"
                                       " from korva_pcp.inventario where id_inventario = :a)"),
                        {{QStringLiteral("p"), productInventory}, {QStringLiteral("a"), addressInventory}});
    // Statistics that know where the labels are now, as a server's autovacuum soon gives the planner.
    connection->executeNative(QStringLiteral("ANALYZE"));
    const int productLabels =
        connection->scalar(QStringLiteral("select count(*) from korva_pcp.lote_entrada l, korva_pcp.inventario i"
                                          " where i.id_inventario = :p and l.codigo_almoxarifado = i.codigo_almoxarifado"
                                          " and l.cancelado = 0 and l.expedido = 0"),
                           {{QStringLiteral("p"), productInventory}})
            .toInt();
    ClosingBench closing(*connection, options.runs);
    closing.measureOpening(QStringLiteral("product inventory"), productInventory, kGoalOpenRatio);
    closing.measureSelectAll(QStringLiteral("product inventory"));
    closing.measureSummaryStatement(productInventory);
    closing.measureSplitStatement(productInventory);
    closing.measureOpening(QStringLiteral("address inventory"), addressInventory, 0);
    closing.measureSwitches();
    closing.measureSelectAll(QStringLiteral("address inventory, first chamber"));
    closing.measureRecountFinalization(addressInventory);

    std::printf("plant: %s (copy), runs: %d (medians), address inventory %lld, product inventory %lld"
                " (%d labels in stock)\n",
                qPrintable(options.plantPath), options.runs, addressInventory, productInventory, productLabels);
    const bool met = closing.print() && messages.unexpected == 0;
    const double peak = bench::statusMegabytes("VmHWM:");
    bench::recordFigure(QStringLiteral("peak memory MB"), peak);
    std::printf("peak (VmHWM): %.0f MB%s\n", peak, peak < kGoalPeakMb ? "" : "  (goal missed)");
    std::printf("goals: opening under %.0f ms and a repeated one of the product inventory within %.1fx the grid's two statements, switches under %.0f ms, "
                "\"Selecionar Todos\" under %.0f ms, peak under %.0f MB: %s\n",
                kGoalOpenMs, kGoalOpenRatio, kGoalSwitchMs, kGoalSelectAllMs, kGoalPeakMb,
                met && peak < kGoalPeakMb ? "met" : "MISSED");
    return 0;
}

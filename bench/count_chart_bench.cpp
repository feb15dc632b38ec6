// The chart view of both closing windows on a large generated plant: the "Gráfico" command of the
// count-closing window on the started barcode inventory and of the product-closing window on the largest
// started address inventory, from the click until the chart window has painted itself once at 1920×1080,
// and within it the statements that read the figures. Prints the medians.
//
//     count_chart_bench [plant.db | postgresql://…] [--runs N]
//
// The plant comes from the argument or KORVA_BENCH_PLANT, or is generated into a temporary folder (10 to
// 15 s); the run works on a copy of it, since the product-closing window writes its count's snapshot. A plant
// that count_closing_bench topped up (every product an item of the barcode inventory, 500 000 reads) measures
// the barcode figures at their largest.

#include "BenchSupport.h"
#include "db/Connection.h"
#include "inventory/core/CountChartReader.h"
#include "inventory/countclosing/CountClosingService.h"
#include "inventory/countclosing/CountClosingWindow.h"
#include "inventory/productclosing/ProductClosingWindow.h"

#include <QApplication>
#include <QDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdio>
#include <functional>

namespace {

using bench::Clock;
using bench::millisecondsBetween;

constexpr double kGoalDrawMs = 200.0;

// Shows the chart window at full-HD size, lets it paint once and closes it; answers every box with its
// first button.
class PaintOnce : public ui::MessageService {
public:
    QMessageBox::StandardButton ask(const ui::MessageRequest &request) override
    {
        std::fprintf(stderr, "unexpected box: %s\n", qPrintable(request.text));
        return QMessageBox::Ok;
    }
    QString chooseSaveFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    int runModal(QDialog &dialog) override
    {
        dialog.setWindowState(Qt::WindowNoState);
        dialog.resize(1920, 1080);
        dialog.show();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        dialog.grab();
        dialog.hide();
        return 0;
    }
};

struct Row {
    QString command;
    double commandMs = 0;
    double figuresMs = 0;
};

Row measure(const QString &name, int runs, QToolButton *command, const std::function<void()> &readFigures)
{
    std::vector<double> commandMs;
    std::vector<double> figuresMs;
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        command->click();
        commandMs.push_back(millisecondsBetween(start, Clock::now()));
        start = Clock::now();
        readFigures();
        figuresMs.push_back(millisecondsBetween(start, Clock::now()));
    }
    return {name, bench::median(commandMs), bench::median(figuresMs)};
}

qint64 scalarId(db::Connection &connection, const QString &sql) { return connection.scalar(sql).toLongLong(); }

} // namespace

int main(int argc, char **argv)
{
    bench::Options options = bench::parseOptions(argc, argv, 5);
    QTemporaryDir folder;
    const QString copy = bench::workingCopyOfPlant(options, folder);
    if (copy.isEmpty())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PaintOnce messages;
    ui::MessageService::install(&messages);
    auto connection = bench::openAsHost(copy);
    const bench::HostLibrary library(*connection);

    const qint64 barcode = scalarId(*connection, QStringLiteral(
        "select nvl(min(i.id_inventario), 0) from korva_pcp.inventario i where i.situacao = 1"
        " and exists (select 1 from korva_pcp.inventario_codbar c where c.id_inventario = i.id_inventario)"));
    const qint64 address = scalarId(*connection, QStringLiteral(
        "select i.id_inventario from korva_pcp.inventario i, korva_pcp.operacao_inventario o"
        " where i.situacao = 1 and o.codigo_operacao = i.codigo_operacao and o.realizar_contagem_endereco = 1"
        " order by (select count(*) from korva_pcp.inventario_endereco x where x.id_inventario = i.id_inventario) desc"));
    std::vector<Row> rows;
    inventory::CountChartReader reader(*connection);
    {
        inventory::CountClosingService(*connection).loadStockBalance(double(barcode));
        inventory::TF_FechamentoContagemInventario window(nullptr, double(barcode));
        window.show();
        const int count = window.edtContagem()->value();
        rows.push_back(measure(QStringLiteral("count closing, barcode inventory %1").arg(barcode), options.runs,
                               window.B_Grafico(), [&] { reader.barcodeFigures(double(barcode), count, count, window.qryFechamento()); }));
    }
    {
        inventory::TF_FechamentoInventarioProduto window(*connection);
        window.AbreInventario(double(address));
        window.show();
        const int count = window.V_NumeroContagem;
        rows.push_back(measure(QStringLiteral("product closing, address inventory %1").arg(address), options.runs,
                               window.B_Grafico(), [&] { reader.labelCountFigures(double(address), count, count, true); }));
    }
    ui::MessageService::install(nullptr);

    std::printf("plant: %s (copy), runs: %d (medians)\n", qPrintable(options.plantPath), options.runs);
    std::printf("%-48s %12s %12s\n", "\"Gráfico\"", "command ms", "figures ms");
    bool met = true;
    for (const Row &row : rows) {
        const bool ok = row.commandMs <= kGoalDrawMs;
        met = met && ok;
        std::printf("%-48s %12.1f %12.1f%s\n", qPrintable(row.command), row.commandMs, row.figuresMs, ok ? "" : "  (goal missed)");
    }
    std::printf("goal: the chart drawn within %.0f ms of the click, figures included: %s\n", kGoalDrawMs, met ? "met" : "MISSED");
    return 0;
}

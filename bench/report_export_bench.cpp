// Printing and exporting on a large generated plant: the synthetic and the analytic count-closing report of
// the barcode inventory with the most readings written to PDF, the analytic one's first page in the preview,
// and the list of every inventory exported to
// an .xlsx file, and the count sheet of the address inventory with the most addresses written to PDF, each
// against its statement run directly on the connection (all rows and columns stepped, no dataset) in the same
// run, and the peak memory.
//
//     report_export_bench [plant.db] [--runs N] [--only synthetic|analytic|preview|xlsx|sheet]
//
// The plant comes from the argument or KORVA_BENCH_PLANT; a named file that does not exist yet is generated
// there and reused by later runs; without a name it goes into a temporary folder. With KORVA_BENCH_KEEP_OUTPUT set,
// the files written stay in their temporary folder, which the run names, to be compared with another build's.

#include "BenchSupport.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/report/ReportOutput.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/SpreadsheetExport.h"
#include "inventory/detail/InventoryListWindow.h"
#include "inventory/report/CountClosingReport.h"
#include "inventory/report/CountSheetWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

using bench::Clock;
using bench::millisecondsBetween;

constexpr double kGoalSyntheticRatio = 1.5;
constexpr double kGoalAnalyticRatio = 2.5;
constexpr double kGoalFirstPageMs = 1000.0;
constexpr double kGoalXlsxRatio = 2.0;
constexpr double kGoalPeakMb = 300.0;
constexpr double kGoalSheetMs = 2000.0;

// Answers nothing: every box is unexpected in these runs.
class NoBoxes : public bench::DetailWindowMessages {
public:
    QMessageBox::StandardButton ask(const ui::MessageRequest &request) override
    {
        reportUnexpected(request);
        return QMessageBox::No;
    }

protected:
    void whileShown() override {}
};

// The query's statement with its parameter values, stepped to the end reading every column.
double rawMs(db::Connection &connection, db::Query &query, int *rows)
{
    const auto start = Clock::now();
    auto statement = connection.prepare(query.sql().text());
    for (int index = 0; index < query.params().count(); ++index)
        statement->bind(query.params().at(index).name(), query.params().at(index).value());
    *rows = 0;
    while (statement->step()) {
        for (int column = 0; column < statement->columnCount(); ++column)
            statement->storedValue(column);
        ++*rows;
    }
    return millisecondsBetween(start, Clock::now());
}

// The barcode inventory with the most readings, with its balance loaded as its detail window loads it.
std::unique_ptr<db::Query> barcodeInventory(db::Connection &connection)
{
    const qint64 id = connection
                          .scalar(QStringLiteral("select id_inventario from korva_pcp.inventario_codbar group by "
                                                 "id_inventario order by count(*) desc, id_inventario"))
                          .toLongLong();
    auto inventory = std::make_unique<db::Query>(
        korva::kDataBase,
        QStringList{QStringLiteral("select i.id_inventario, i.data, a.codigo_empresa, i.codigo_almoxarifado,"),
                    QStringLiteral("       (a.codigo_almoxarifado || ' - ' || a.nome) almoxarifado"),
                    QStringLiteral("  from korva_pcp.inventario i join korva_mat.almoxarifado a"),
                    QStringLiteral("    on a.codigo_almoxarifado = i.codigo_almoxarifado where i.id_inventario = :id")});
    inventory->param(QStringLiteral("id")).setAsFloat(double(id));
    inventory->open();
    db::Query loader(korva::kDataBase,
                     {QStringLiteral("BEGIN KORVA_PCP.PKG_CONSULTA_ESTOQUE.CARREGA_REGISTROS_EST06(0, :data_base, 0,"),
                      QStringLiteral("  :codigo_almoxarifado, :codigo_empresa, 0, 0, 0); END;")});
    loader.param(QStringLiteral("data_base")).setAsDateTime(inventory->fieldByName(QStringLiteral("DATA")).asDateTime());
    loader.param(QStringLiteral("codigo_almoxarifado"))
        .setAsFloat(inventory->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat());
    loader.param(QStringLiteral("codigo_empresa")).setAsFloat(inventory->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    loader.execSQL();
    return inventory;
}

struct Row {
    QString operation;
    int rows = 0;
    QString output;
    double ms = 0;
    double rawMs = 0;
    bool ok = true;
};

} // namespace

int main(int argc, char **argv)
{
    bench::Options options = bench::parseOptions(argc, argv, 3);
    QTemporaryDir folder;
    if (!bench::ensurePlant(options.plantPath, folder, options.scale))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    NoBoxes messages;
    auto connection = bench::openAsHost(options.plantPath);
    const bench::HostLibrary library(*connection);
    QTemporaryDir output;
    output.setAutoRemove(qEnvironmentVariableIsEmpty("KORVA_BENCH_KEEP_OUTPUT"));
    if (!output.autoRemove())
        std::printf("output kept in %s\n", qPrintable(output.path()));

    std::vector<Row> table;
    const auto measure = [&](const QString &key, const QString &operation, db::Query &statement,
                             const std::function<QString()> &run, const std::function<bool(double, double)> &goal) {
        if (!options.only.isEmpty() && options.only != key)
            return;
        std::vector<double> runMs;
        std::vector<double> raws;
        QString produced;
        int rows = 0;
        for (int attempt = 0; attempt < options.runs; ++attempt) {
            raws.push_back(rawMs(*connection, statement, &rows));
            const auto start = Clock::now();
            produced = run();
            runMs.push_back(millisecondsBetween(start, Clock::now()));
        }
        Row row{operation, rows, produced, bench::median(runMs), bench::median(raws)};
        row.ok = goal(row.ms, row.rawMs);
        table.push_back(row);
    };

    const auto inventory = barcodeInventory(*connection);
    inventory::TF_RelFechamentoContagemInventario window(*inventory);
    const auto reportToPdf = [&](bool analytic, const QString &name) {
        return [&, analytic, name] {
            (analytic ? window.analitico() : window.sintetico()).setChecked(true);
            framework::Report &report = window.preparedReport();
            framework::exportReportToPdf(report, output.filePath(name));
            return QStringLiteral("%1 pages").arg(report.pageCount());
        };
    };
    window.sintetico().setChecked(true);
    window.preparedReport(); // binds the parameter for the raw runs
    measure(QStringLiteral("synthetic"), QStringLiteral("count-closing report, synthetic, to PDF"),
            window.qryRelFechamentoSint(), reportToPdf(false, QStringLiteral("sintetico.pdf")),
            [](double ms, double raw) { return ms <= kGoalSyntheticRatio * raw; });
    window.analitico().setChecked(true);
    window.preparedReport();
    measure(QStringLiteral("analytic"), QStringLiteral("count-closing report, analytic, to PDF"),
            window.qryRelFechamento(), reportToPdf(true, QStringLiteral("analitico.pdf")),
            [](double ms, double raw) { return ms <= kGoalAnalyticRatio * raw; });
    // As Visualiza shows it: the query opened, the pages laid out and the first one drawn at page width.
    framework::ReportViewer viewer;
    viewer.resize(1280, 800);
    measure(QStringLiteral("preview"), QStringLiteral("analytic report, first page in the preview"),
            window.qryRelFechamento(),
            [&] {
                viewer.setReport(&window.preparedReport());
                viewer.regenerate();
                return QStringLiteral("1 of %1").arg(viewer.pageCount());
            },
            [](double ms, double) { return ms <= kGoalFirstPageMs; });
    window.qryRelFechamento().close();

    auto list = bench::openFullInventoryList();
    measure(QStringLiteral("xlsx"), QStringLiteral("inventory list, every inventory, to xlsx"), list->MainTable(),
            [&] {
                framework::exportQueryToXlsx(list->MainTable(), output.filePath(QStringLiteral("lista.xlsx")));
                return QStringLiteral("%1 KB").arg(QFileInfo(output.filePath(QStringLiteral("lista.xlsx"))).size() / 1024);
            },
            [](double ms, double raw) { return ms <= kGoalXlsxRatio * raw; });

    // The count sheet of the address inventory with the most addresses, as its detail window prints it.
    const double largest = connection
                               ->scalar(QStringLiteral("select id_inventario from korva_pcp.inventario_endereco group by"
                                                       " id_inventario order by count(*) desc, id_inventario"))
                               .toDouble();
    if (list->MainTable().locate(QStringLiteral("ID_INVENTARIO"), {largest})) {
        inventory::CountSheetWindow sheet(list->MainTable());
        // Each preparation reads the lines anew: the raw runs take a copy of the statement and its values.
        db::Query &lines = *sheet.preparedReport().dataset();
        db::Query statement(korva::kDataBase, {lines.sql().text()});
        for (int index = 0; index < lines.params().count(); ++index)
            statement.param(lines.params().at(index).name()).setValue(lines.params().at(index).value());
        measure(QStringLiteral("sheet"), QStringLiteral("count sheet, largest address inv., to PDF"), statement,
                [&] {
                    framework::Report &report = sheet.preparedReport();
                    framework::exportReportToPdf(report, output.filePath(QStringLiteral("folha.pdf")));
                    return QStringLiteral("%1 pages").arg(report.pageCount());
                },
                [](double ms, double) { return ms < kGoalSheetMs; });
    }

    std::printf("plant: %s, runs: %d (medians), inventory %lld\n", qPrintable(options.plantPath), options.runs,
                inventory->fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger());
    std::printf("%-42s %7s %12s %9s %9s %7s\n", "operation", "rows", "output", "ms", "raw ms", "ratio");
    bool met = messages.unexpected == 0;
    for (const Row &row : table) {
        met = met && row.ok;
        bench::recordFigure(row.operation + QStringLiteral(" ms"), row.ms);
        std::printf("%-42s %7d %12s %9.1f %9.1f %7.2f%s\n", qPrintable(row.operation), row.rows,
                    qPrintable(row.output), row.ms, row.rawMs, row.ms / row.rawMs, row.ok ? "" : "  (goal missed)");
    }
    const double peak = bench::statusMegabytes("VmHWM:");
    bench::recordFigure(QStringLiteral("peak memory MB"), peak);
    std::printf("peak (VmHWM) at the end: %.0f MB%s\n", peak, peak < kGoalPeakMb ? "" : "  (goal missed)");
    std::printf("goals: synthetic PDF within %.1fx and analytic PDF within %.1fx the raw statement, the analytic's first"
                " page in the preview under %.0f ms, xlsx within %.1fx the raw statement, count sheet PDF under %.0f ms,"
                " peak under %.0f MB: %s\n",
                kGoalSyntheticRatio, kGoalAnalyticRatio, kGoalFirstPageMs, kGoalXlsxRatio, kGoalSheetMs, kGoalPeakMb, met && peak < kGoalPeakMb ? "met" : "MISSED");
    return 0;
}

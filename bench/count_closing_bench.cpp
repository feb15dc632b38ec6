// The count-closing window on the started barcode inventory of a large generated plant, topped up to every
// product of the plant and 500 000 barcode reads in count 1 (some of unknown codes, some EAN codes of
// weighed products): opening the window (stock balance, the product queries and how many readings each product
// has, every product expanded, the readings in sight read and painted) against the balance and the four grid
// statements run alone in the same run, every row read and none kept; jumping through each grid, each jump
// painting readings not read before; "Marcar todas" over every product, the summary of what closing
// posts read again as after a mark, and closing then reopening the count. Prints the medians and the peak
// memory.
//
//     count_closing_bench [plant.db | postgresql://…] [--runs N] [--backend sqlite|postgresql] [--scale N] [--growth]
//
// At --scale N the plant and the reads topped up are N times as many.
//
// The plant comes from the argument or KORVA_BENCH_PLANT; a named file that does not exist yet is generated
// there (about 15 s) and reused by later runs, topped up once; without a name it goes into a temporary folder.

#include "BenchSupport.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "framework/forms/FigureStrip.h"
#include "framework/grids/DataGrid.h"
#include "host/standin/database/NativeSql.h"
#include "host/standin/database/RowBatchWriter.h"
#include "inventory/countclosing/CountClosingQueries.h"
#include "inventory/countclosing/CountClosingService.h"
#include "inventory/countclosing/CountClosingWindow.h"

#include <QApplication>
#include <QScrollBar>
#include <QTreeView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using bench::Clock;
using bench::millisecondsBetween;
namespace sql = inventory::count_closing_sql;

constexpr int kReadsPerLargePlant = 500000;
constexpr double kGoalOpenShare = 1.1;
constexpr double kGoalOpenMs = 1500.0;
constexpr double kGoalMarkAllMs = 1500.0;
constexpr double kGoalPeakMb = 300.0;
// The summary of what closing posts, read again after every mark.
constexpr double kGoalSummaryMs = 50.0;
// A jump of the scroll bar to a part of a grid not shown before, painted.
constexpr double kGoalJumpMs = 100.0;
constexpr int kJumps = 20;

double startedBarcodeInventory(db::Connection &connection)
{
    return connection
        .scalar(QStringLiteral("select nvl(min(i.id_inventario), 0) from korva_pcp.inventario i where i.situacao = 1"
                               " and exists (select 1 from korva_pcp.inventario_codbar c"
                               " where c.id_inventario = i.id_inventario)"))
        .toDouble();
}

// Every product of the plant becomes an item, and reads are added until the inventory has `wantedReads`: mostly
// weighed labels of its products, every 25th an unknown code, every 40th the EAN code of the product. They are
// written in batches, the same on both stores.
void topUp(db::Connection &connection, double inventory, int wantedReads)
{
    const QString id = QString::number(qint64(inventory));
    connection.executeNative(QStringLiteral(
        "INSERT INTO \"korva_pcp.inventario_produto\" (ID_INVENTARIO_PRODUTO, ID_INVENTARIO, SEQUENCIAL_PRODUTO, ATUALIZAR)"
        " SELECT (SELECT max(ID_INVENTARIO_PRODUTO) FROM \"korva_pcp.inventario_produto\") + row_number() OVER (),"
        " %1, p.SEQUENCIAL_PRODUTO, 0 FROM \"korva_ven.produto\" p WHERE p.SEQUENCIAL_PRODUTO NOT IN"
        " (SELECT SEQUENCIAL_PRODUTO FROM \"korva_pcp.inventario_produto\" WHERE ID_INVENTARIO = %1)").arg(id));
    // The keys written here are the sequences' own: the next run, or another benchmark on the plant, draws
    // values above them.
    const auto advanceKeys = [&](const char *sequence, const char *table, const char *key) {
        connection.raiseSequenceAbove(QLatin1String(sequence),
                                      standin::scalar(connection, QStringLiteral("SELECT max(%1) FROM \"%2\"")
                                                                      .arg(QLatin1String(key), QLatin1String(table)))
                                          .toLongLong());
    };
    advanceKeys("korva_pcp.sq_inventario_produto", "korva_pcp.inventario_produto", "ID_INVENTARIO_PRODUTO");
    const auto advanceReadKeys = [&] {
        advanceKeys("korva_pcp.sq_inventario_codbar", "korva_pcp.inventario_codbar", "ID_INVENTARIO_CODBAR");
    };
    const int present = connection.scalar(QStringLiteral("select count(*) from korva_pcp.inventario_codbar where id_inventario = ")
                                          + id).toInt();
    if (present >= wantedReads)
        return advanceReadKeys();
    const QList<QVariantList> products = standin::rows(
        connection, QStringLiteral("SELECT p.SEQUENCIAL_PRODUTO, p.CODIGO_PRODUTO, e.CODIGO_EAN FROM \"korva_ven.produto\" p"
                                   " JOIN \"korva_pcp.inventario\" i ON i.ID_INVENTARIO = %1"
                                   " JOIN \"korva_mat.almoxarifado\" a ON a.CODIGO_ALMOXARIFADO = i.CODIGO_ALMOXARIFADO"
                                   " LEFT JOIN \"korva_ven.produto_ean\" e ON e.SEQUENCIAL_PRODUTO = p.SEQUENCIAL_PRODUTO"
                                   "   AND e.CODIGO_EMPRESA = a.CODIGO_EMPRESA ORDER BY p.SEQUENCIAL_PRODUTO")
                        .arg(id));
    const qint64 lastKey =
        standin::scalar(connection, QStringLiteral("SELECT max(ID_INVENTARIO_CODBAR) FROM \"korva_pcp.inventario_codbar\""))
            .toLongLong();
    const QString now = standin::now();
    const auto digits = [](qint64 number, int width) { return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0')); };
    db::TransactionGuard transaction(connection);
    standin::RowBatchWriter reads(connection, QStringLiteral("korva_pcp.inventario_codbar"),
                                  {QStringLiteral("ID_INVENTARIO_CODBAR"), QStringLiteral("ID_INVENTARIO"),
                                   QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("CODBAR"),
                                   QStringLiteral("NUMERO_CONTAGEM"), QStringLiteral("DATA_LEITURA"),
                                   QStringLiteral("USUARIO_LEITURA"), QStringLiteral("MAQUINA_LEITURA"),
                                   QStringLiteral("PESO"), QStringLiteral("QUANTIDADE")});
    for (qint64 k = 1; k <= wantedReads - present; ++k) {
        const QVariantList &product = products.at(int(k % products.size()));
        const bool unknown = k % 25 == 0;
        const QString code = unknown     ? QStringLiteral("780") + digits(k, 9)
                             : k % 40 == 0 ? product.at(2).toString()
                                         : QStringLiteral("2") + digits(product.at(1).toLongLong() % 1000000, 6)
                                               + digits(k % 1000000, 6);
        reads.insert({lastKey + k, inventory, unknown ? QVariant() : product.at(0), code, 1, now, QStringLiteral("KORVA"),
                      QStringLiteral("COLETOR-0%1").arg(k % 4 + 1), 10 + double(k % 200) / 10.0, 1});
    }
    reads.flush();
    transaction.commit();
    advanceReadKeys();
    connection.executeNative(QStringLiteral("ANALYZE"));
}

// The balance and the four grid queries run alone, every row stepped and read, none kept; the readings'
// statements' share apart.
struct RawFigures {
    double ms = 0;
    double readingsMs = 0;
};

RawFigures rawStatements(db::Connection &connection, double inventory)
{
    const auto start = Clock::now();
    inventory::CountClosingService(connection).loadStockBalance(inventory);
    const double company = connection.scalar(QStringLiteral("select a.codigo_empresa from korva_pcp.inventario i,"
                                                            " korva_mat.almoxarifado a where a.codigo_almoxarifado ="
                                                            " i.codigo_almoxarifado and i.id_inventario = :i"),
                                             {{QStringLiteral("i"), inventory}})
                               .toDouble();
    RawFigures figures;
    for (const QStringList &statement : {sql::upperProducts(), sql::upperReadings(), sql::lowerProblems(), sql::lowerReadings()}) {
        db::Query query;
        query.setConnection(&connection);
        query.sql().setLines(statement);
        query.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(inventory);
        query.param(QStringLiteral("NUMERO_CONTAGEM")).setAsInteger(1);
        query.param(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(company);
        const double ms = bench::runRaw(connection, query).ms;
        if (statement == sql::upperReadings() || statement == sql::lowerReadings())
            figures.readingsMs += ms;
    }
    figures.ms = millisecondsBetween(start, Clock::now());
    return figures;
}

struct Figures {
    std::vector<double> raw, rawReadings, open, jump, markAll, markStatements, summary, close, reopen;
};

// The mark statements of "Marcar todas" alone, without the reload of the grid.
double markStatementsMs(inventory::TF_FechamentoContagemInventario &window, db::Connection &connection, double inventory)
{
    db::Query &products = window.qryFechamento();
    QList<inventory::CountClosingService::ShownMark> rows;
    for (int row = 0; row < products.recordCount(); ++row)
        rows.append({products.valueAt(row, products.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).index()).toString(),
                     QStringLiteral("0")});
    const auto start = Clock::now();
    inventory::CountClosingService(connection).markAll(inventory, rows, inventory::CountClosingService::MarkMode::Invert);
    return millisecondsBetween(start, Clock::now());
}

// The scroll bar of each grid set to places spread over its range, each painted at once: the lower grid's
// row of unknown codes holds one reading in 25.
void jumpThrough(inventory::TF_FechamentoContagemInventario &window, Figures &figures)
{
    for (framework::DataGrid *grid : {window.cxGridFechamento(), window.cxGridFalhas()}) {
        QTreeView &view = *grid->view();
        QScrollBar &bar = *view.verticalScrollBar();
        for (int jump = 1; jump <= kJumps; ++jump) {
            const auto start = Clock::now();
            bar.setValue(int(qint64(bar.maximum()) * jump / kJumps));
            view.viewport()->repaint();
            figures.jump.push_back(millisecondsBetween(start, Clock::now()));
        }
    }
}

void measureOnce(db::Connection &connection, double inventory, Figures &figures)
{
    const RawFigures raw = rawStatements(connection, inventory);
    figures.raw.push_back(raw.ms);
    figures.rawReadings.push_back(raw.readingsMs);

    auto start = Clock::now();
    inventory::CountClosingService(connection).loadStockBalance(inventory);
    auto window = std::make_unique<inventory::TF_FechamentoContagemInventario>(nullptr, inventory);
    window->setCloseMode();
    window->show();
    QApplication::processEvents();
    figures.open.push_back(millisecondsBetween(start, Clock::now()));
    jumpThrough(*window, figures);

    start = Clock::now();
    window->P_MarcaTodos(1);
    QApplication::processEvents();
    figures.markAll.push_back(millisecondsBetween(start, Clock::now()));
    figures.markStatements.push_back(markStatementsMs(*window, connection, inventory));
    auto *summary = window->findChild<framework::FigureStrip *>(QStringLiteral("PanelResumo"));
    start = Clock::now();
    summary->refresh();
    figures.summary.push_back(millisecondsBetween(start, Clock::now()));
    window.reset();

    inventory::CountClosingService service(connection);
    start = Clock::now();
    const bool closed = service.close(inventory, 1).isDone();
    figures.close.push_back(millisecondsBetween(start, Clock::now()));
    start = Clock::now();
    const bool reopened = service.reopen(inventory, 1).isDone();
    figures.reopen.push_back(millisecondsBetween(start, Clock::now()));
    if (!closed || !reopened)
        std::fprintf(stderr, "closing or reopening failed\n");
}

const char *verdict(bool met) { return met ? "met" : "MISSED"; }

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Options options = bench::parseOptions(argc, argv, 3);
    QString plantPath = options.plantPath;
    QTemporaryDir folder;
    if (!bench::ensurePlant(plantPath, folder, options.scale))
        return 1;
    auto connection = bench::openAsHost(plantPath);
    const double inventory = startedBarcodeInventory(*connection);
    if (inventory == 0) {
        std::fprintf(stderr, "the plant has no started barcode inventory\n");
        return 1;
    }
    topUp(*connection, inventory, kReadsPerLargePlant * options.scale);
    bench::HostLibrary library(*connection);
    std::printf("inventory %.0f: %d products, %d reads\n", inventory,
                connection->scalar(QStringLiteral("select count(*) from korva_pcp.inventario_produto where id_inventario = :i"),
                                   {{QStringLiteral("i"), inventory}}).toInt(),
                connection->scalar(QStringLiteral("select count(*) from korva_pcp.inventario_codbar where id_inventario = :i"),
                                   {{QStringLiteral("i"), inventory}}).toInt());

    Figures figures;
    for (int run = 0; run < options.runs; ++run)
        measureOnce(*connection, inventory, figures);
    const double raw = bench::median(figures.raw);
    const double open = bench::median(figures.open);
    const double markAll = bench::median(figures.markAll);
    const double peak = bench::statusMegabytes("VmHWM:");
    bench::recordFigure(QStringLiteral("raw statements (balance + 4 queries) ms"), raw);
    bench::recordFigure(QStringLiteral("opening the window ms"), open);
    bench::recordFigure(QStringLiteral("a jump through a grid ms"), bench::median(figures.jump));
    bench::recordFigure(QStringLiteral("Marcar todas ms"), markAll);
    bench::recordFigure(QStringLiteral("closing ms"), bench::median(figures.close));
    bench::recordFigure(QStringLiteral("peak memory MB"), peak);
    std::printf("raw statements (balance + 4 queries)  %8.0f ms\n", raw);
    std::printf("  of which the two readings' queries  %8.0f ms\n", bench::median(figures.rawReadings));
    std::printf("opening the window                    %8.0f ms  (%.2fx raw; goal <= %.1fx: %s; < %.0f ms: %s)\n", open,
                open / raw, kGoalOpenShare, verdict(open <= kGoalOpenShare * raw), kGoalOpenMs, verdict(open < kGoalOpenMs));
    const double jump = bench::median(figures.jump);
    std::printf("a jump through a grid, painted        %8.1f ms  (median of %d a grid and run; goal < %.0f ms: %s)\n",
                jump, kJumps, kGoalJumpMs, verdict(jump < kGoalJumpMs));
    std::printf("  the slowest                         %8.1f ms\n", *std::max_element(figures.jump.begin(), figures.jump.end()));
    std::printf("Marcar todas                          %8.0f ms  (goal < %.0f ms: %s)\n", markAll, kGoalMarkAllMs,
                verdict(markAll < kGoalMarkAllMs));
    std::printf("  of which the mark statements        %8.0f ms\n", bench::median(figures.markStatements));
    const double summary = bench::median(figures.summary);
    std::printf("summary of what closing posts          %8.0f ms  (after each mark; goal < %.0f ms: %s)\n", summary,
                kGoalSummaryMs, verdict(summary < kGoalSummaryMs));
    std::printf("closing                               %8.0f ms\n", bench::median(figures.close));
    std::printf("reopening                             %8.0f ms\n", bench::median(figures.reopen));
    std::printf("peak memory                           %8.0f MB  (goal < %.0f MB: %s)\n", peak, kGoalPeakMb,
                verdict(peak < kGoalPeakMb));
    return 0;
}

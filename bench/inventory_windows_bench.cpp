// The inventory windows on a large generated plant: refreshing the list of every inventory and opening the
// detail of the started product and address inventories, each against its statement run directly on the
// connection (all rows and columns stepped, no dataset, no widgets) in the same run, and the peak memory.
// Window times run until the window has painted once: the list's refresh plus one event-loop pass, the
// detail's AlteraRegistro up to its modal run showing the window and passing the event loop once.
//
//     inventory_windows_bench [plant.db] [--runs N] [--only list|products|addresses]
//
// --only measures one operation, for a profiler's reduced run.
// The plant comes from the argument or KORVA_BENCH_PLANT; a named file that does not exist yet is
// generated there (about 10 s) and reused by later runs; without a name it goes into a temporary folder.

#include "db/Connection.h"
#include "db/Query.h"
#include "framework/MessageService.h"
#include "host/standin/DemoData.h"
#include "host/standin/StandinDatabase.h"
#include "inventory/AddressItems.h"
#include "inventory/InventoryDetailWindow.h"
#include "inventory/InventoryListWindow.h"
#include "inventory/ProductItems.h"
#include "library/LibraryApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalMs = 500.0;
constexpr double kGoalRatio = 1.5;
constexpr double kGoalPeakMb = 300.0;

double millisecondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Peak or current resident size in MB from /proc/self/status ("VmHWM" or "VmRSS").
double statusMegabytes(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key)) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Generation fills SQLite's cache far beyond what the windows use, so it runs in a child process and the
// peak memory read at the end belongs to the windows alone.
bool generatePlant(const QString &path)
{
    std::fprintf(stderr, "Generating the large plant in %s ...\n", qPrintable(path));
    std::fflush(stderr);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        try {
            standin::createDatabase(path);
            auto connection = standin::open(path);
            standin::generateDemoData(*connection, standin::DemoSize::Large);
        } catch (const std::exception &error) {
            std::fprintf(stderr, "generation failed: %s\n", error.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::fprintf(stderr, "Generated in %.1f s\n", millisecondsBetween(start, Clock::now()) / 1000.0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Shows each modal window, lets it paint once and hides it again, noting when it was on screen. Boxes and
// other windows are unexpected in these runs and reported.
class ShowOnceMessages : public ui::MessageService {
public:
    ShowOnceMessages() { install(this); }
    ~ShowOnceMessages() override { install(nullptr); }

    Clock::time_point shownAt;
    int unexpected = 0;

    QMessageBox::StandardButton ask(const ui::MessageRequest &request) override
    {
        ++unexpected;
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.text));
        return request.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    }
    QString chooseSaveFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    int runModal(QDialog &dialog) override
    {
        if (dialog.objectName() != QLatin1String("F_InventarioDetalhe")) {
            ++unexpected;
            const auto *memo = dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
            std::fprintf(stderr, "unexpected window %s: %s\n", qPrintable(dialog.objectName()),
                         memo ? qPrintable(memo->toPlainText()) : "");
            return QDialog::Rejected;
        }
        dialog.show();
        QApplication::processEvents();
        shownAt = Clock::now();
        dialog.hide();
        return dialog.result();
    }
};

struct RawResult {
    double ms = 0;
    int rows = 0;
};

// The statement of a query with its current parameter values, run on the connection: prepared, bound,
// stepped to the end reading every column in its stored form.
RawResult runRaw(db::Connection &connection, db::Query &query)
{
    const QString text = query.sql().text();
    db::Params &params = query.params();
    const auto start = Clock::now();
    auto statement = connection.prepare(text);
    for (int index = 0; index < params.count(); ++index)
        statement->bind(params.at(index).name(), params.at(index).value());
    int rows = 0;
    qsizetype touched = 0;
    while (statement->step()) {
        for (int column = 0; column < statement->columnCount(); ++column)
            touched += statement->storedValue(column).isNull() ? 0 : 1;
        ++rows;
    }
    const double elapsed = millisecondsBetween(start, Clock::now());
    if (touched == 0 && rows > 0)
        std::fprintf(stderr, "raw statement read only NULLs\n");
    return {elapsed, rows};
}

struct Row {
    QString operation;
    int rows = 0;
    double windowMs = 0;
    double rawMs = 0;
};

qint64 largestStartedInventory(db::Connection &connection, const QString &itemsTable, const QString &extraCondition)
{
    return connection
        .scalar(QStringLiteral("select i.id_inventario from korva_pcp.inventario i where i.situacao = 1 "
                               "order by (select count(*) from %1 x where x.id_inventario = i.id_inventario %2) desc, "
                               "i.id_inventario")
                    .arg(itemsTable, extraCondition))
        .toLongLong();
}

} // namespace

int main(int argc, char **argv)
{
    QString plantPath = qEnvironmentVariable("KORVA_BENCH_PLANT");
    int runs = 5;
    QString only;
    for (int index = 1; index < argc; ++index) {
        const QString argument = QString::fromLocal8Bit(argv[index]);
        if (argument == QLatin1String("--runs") && index + 1 < argc)
            runs = qMax(1, QString::fromLocal8Bit(argv[++index]).toInt());
        else if (argument == QLatin1String("--only") && index + 1 < argc)
            only = QString::fromLocal8Bit(argv[++index]);
        else
            plantPath = argument;
    }
    QTemporaryDir folder;
    if (plantPath.isEmpty())
        plantPath = folder.filePath(QStringLiteral("large.db"));
    if (!QFile::exists(plantPath) && !generatePlant(plantPath))
        return 1;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ShowOnceMessages messages;

    // The library set up as the host sets it up: session rows written, then synchronised.
    auto connection = standin::open(plantPath);
    connection->setUserName(QStringLiteral("KORVA"));
    const QList<QPair<QString, QString>> sessionRows = {{QStringLiteral("SERVER NAME"), plantPath},
                                                         {QStringLiteral("USER NAME"), QStringLiteral("KORVA")},
                                                         {QStringLiteral("PASSWORD"), QStringLiteral("korva")},
                                                         {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1")},
                                                         {QStringLiteral("LANGUAGE"), QStringLiteral("1")}};
    int order = 0;
    for (const auto &[name, value] : sessionRows)
        connection->execute(QStringLiteral("insert into korva.korva_session (name, n_value, c_value) values (:n, :o, :v)"),
                            {{QStringLiteral("n"), QStringLiteral("*BDE*") + name},
                             {QStringLiteral("o"), ++order},
                             {QStringLiteral("v"), value}});
    library::LibraryApplication &library = library::LibraryApplication::instance();
    library.load();
    library.synchronise(connection.get());

    const qint64 productInventory =
        largestStartedInventory(*connection, QStringLiteral("korva_pcp.inventario_produto"), QString());
    const qint64 addressInventory = largestStartedInventory(
        *connection, QStringLiteral("korva_pcp.inventario_endereco"), QStringLiteral("and x.privado = 0"));

    std::vector<Row> table;
    {
        auto list = std::make_unique<inventory::TF_Inventario>();
        list->show();
        QApplication::processEvents();
        list->CK_Pendente()->setChecked(true);
        list->CK_Iniciado()->setChecked(true);
        list->CK_Finalizado()->setChecked(true);
        list->CB_Empresa()->setCurrentIndex(list->CB_Empresa()->findData(0.0));
        list->AtualizaLista();
        db::Query &header = list->MainTable();
        inventory::TF_InventarioDetalhe &detail = *list->F_InventarioDetalhe();

        const auto measure = [&](const QString &key, const QString &operation,
                                 const std::function<Clock::time_point()> &window, db::Query &statement,
                                 const std::function<int()> &windowRows) {
            if (!only.isEmpty() && only != key)
                return;
            std::vector<double> windowMs;
            std::vector<double> rawMs;
            window(); // warms the page cache and the translations
            // The raw list statement reads the state IN list that the window's before-open staged.
            RawResult raw = runRaw(*connection, statement);
            for (int run = 0; run < runs; ++run) {
                const auto start = Clock::now();
                windowMs.push_back(millisecondsBetween(start, window()));
                raw = runRaw(*connection, statement);
                rawMs.push_back(raw.ms);
            }
            if (windowRows() != raw.rows)
                std::fprintf(stderr, "%s: the window shows %d rows, the statement returns %d\n",
                             qPrintable(operation), windowRows(), raw.rows);
            table.push_back({operation, raw.rows, median(windowMs), median(rawMs)});
        };

        measure(QStringLiteral("list"), QStringLiteral("list: refresh, every state and company"),
                [&] {
                    list->AtualizaLista();
                    QApplication::processEvents();
                    return Clock::now();
                },
                header, [&] { return header.recordCount(); });

        const auto openDetail = [&](qint64 inventory) {
            return [&, inventory] {
                if (!header.locate(QStringLiteral("ID_INVENTARIO"), {double(inventory)}))
                    std::fprintf(stderr, "inventory %lld not in the list\n", inventory);
                detail.AlteraRegistro(header);
                return messages.shownAt;
            };
        };
        db::Query &products = detail.products().query();
        measure(QStringLiteral("products"), QStringLiteral("detail: open, started product inventory"),
                openDetail(productInventory), products, [&] { return products.recordCount(); });
        const double afterProducts = statusMegabytes("VmRSS:");
        db::Query &addresses = detail.addresses().query();
        measure(QStringLiteral("addresses"), QStringLiteral("detail: open, started address inventory"),
                openDetail(addressInventory), addresses, [&] { return addresses.recordCount(); });

        std::printf("plant: %s, runs: %d (medians), products inventory %lld, addresses inventory %lld\n",
                    qPrintable(plantPath), runs, productInventory, addressInventory);
        std::printf("%-42s %7s %11s %9s %7s\n", "operation", "rows", "window ms", "raw ms", "ratio");
        bool met = messages.unexpected == 0;
        for (const Row &row : table) {
            const double ratio = row.windowMs / row.rawMs;
            const bool ok = row.windowMs < kGoalMs && ratio <= kGoalRatio;
            met = met && ok;
            std::printf("%-42s %7d %11.1f %9.1f %7.2f%s\n", qPrintable(row.operation), row.rows, row.windowMs,
                        row.rawMs, ratio, ok ? "" : "  (goal missed)");
        }
        const double peak = statusMegabytes("VmHWM:");
        std::printf("resident after the product inventory's detail: %.0f MB; peak (VmHWM) at the end: %.0f MB%s\n",
                    afterProducts, peak, peak < kGoalPeakMb ? "" : "  (goal missed)");
        std::printf("goals: each operation under %.0f ms and within %.1fx the raw statement; peak under %.0f MB: %s\n",
                    kGoalMs, kGoalRatio, kGoalPeakMb, met && peak < kGoalPeakMb ? "met" : "MISSED");
    }
    library.destroyNonModalWindows();
    library.release();
    return 0;
}

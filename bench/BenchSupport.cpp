#include "BenchSupport.h"

#include "db/Connection.h"
#include "db/postgres/PostgresConnection.h"
#include "db/Query.h"
#include "db/sqlite/SqliteConnection.h"
#include "host/app/HostSession.h"
#include "host/standin/database/StandinDatabase.h"
#include "host/standin/demo/DemoData.h"
#include "host/standin/demo/NewPlant.h"
#include "inventory/detail/InventoryListWindow.h"
#include "library/LibraryApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHostAddress>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

double millisecondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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

namespace {

[[noreturn]] void usage(const char *program, int status, const QString &problem = {})
{
    std::FILE *stream = status == 0 ? stdout : stderr;
    if (!problem.isEmpty())
        std::fprintf(stream, "%s: %s\n", program, qPrintable(problem));
    std::fprintf(stream,
                 "Usage: %s [plant.db | postgresql://...] [--runs N] [--only OPERATION] [--backend sqlite|postgresql]\n"
                 "Measures the operations (or the one named) on the plant, KORVA_BENCH_PLANT when none is named; a\n"
                 "missing plant file is generated as the large demo plant.\n",
                 program);
    std::exit(status);
}

} // namespace

Options parseOptions(int argc, char **argv, int defaultRuns)
{
    Options options{qEnvironmentVariable("KORVA_BENCH_PLANT"), defaultRuns, {}};
    QString backend = QStringLiteral("sqlite");
    for (int index = 1; index < argc; ++index) {
        const QString argument = QString::fromLocal8Bit(argv[index]);
        const bool valued = argument == QLatin1String("--runs") || argument == QLatin1String("--only")
                            || argument == QLatin1String("--backend");
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            usage(argv[0], 0);
        else if (valued && index + 1 >= argc)
            usage(argv[0], 2, QStringLiteral("%1 needs a value").arg(argument));
        else if (argument.startsWith(QLatin1Char('-')) && !valued)
            usage(argv[0], 2, QStringLiteral("unknown option %1").arg(argument));
        else if (argument == QLatin1String("--runs") && index + 1 < argc)
            options.runs = qMax(1, QString::fromLocal8Bit(argv[++index]).toInt());
        else if (argument == QLatin1String("--only") && index + 1 < argc)
            options.only = QString::fromLocal8Bit(argv[++index]);
        else if (argument == QLatin1String("--backend") && index + 1 < argc)
            backend = QString::fromLocal8Bit(argv[++index]);
        else
            options.plantPath = argument;
    }
    // The server's plant is a database of the server libpq's environment names, unless one is named.
    if (backend == QLatin1String("postgresql") && !db::PostgresConnection::isServerAddress(options.plantPath))
        options.plantPath = QStringLiteral("postgresql:///korva_bench");
    return options;
}

namespace {

// Generation fills SQLite's cache far beyond what the measured work uses, so it runs in a child process
// and the peak memory read at the end belongs to the measured work alone.
bool generatePlant(const QString &path, bool server)
{
    std::fprintf(stderr, "Generating the large plant in %s ...\n", qPrintable(path));
    std::fflush(stderr);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        try {
            if (server) {
                bool created = false;
                standin::openServerPlant(path, standin::DemoSize::Large, created);
            } else {
                standin::createDatabase(path);
                auto connection = standin::open(path);
                standin::generateDemoData(*connection, standin::DemoSize::Large);
            }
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

} // namespace

bool ensurePlant(QString &path, const QTemporaryDir &folder)
{
    if (path.isEmpty())
        path = folder.filePath(QStringLiteral("large.db"));
    if (db::PostgresConnection::isServerAddress(path)) {
        auto connection = db::PostgresConnection::open(path);
        return standin::hasServerSchema(*connection) || generatePlant(path, true);
    }
    return QFile::exists(path) || generatePlant(path, false);
}

QString workingCopy(const QString &plant, const QTemporaryDir &folder)
{
    if (!db::PostgresConnection::isServerAddress(plant)) {
        const QString copy = folder.filePath(QStringLiteral("closing.db"));
        const auto companion = [](const QString &path) { return db::SqliteConnection::autonomousPathFor(path); };
        return QFile::copy(plant, copy) && QFile::copy(companion(plant), companion(copy)) ? copy : QString();
    }
    QUrl copy(plant);
    const QString source = copy.path().mid(1);
    copy.setPath(QLatin1Char('/') + source + QStringLiteral("_copy"));
    QUrl maintenance(plant);
    maintenance.setPath(QStringLiteral("/postgres"));
    try {
        auto server = db::PostgresConnection::open(maintenance.toString());
        server->executeNative(QStringLiteral("DROP DATABASE IF EXISTS %1_copy").arg(source));
        server->executeNative(QStringLiteral("CREATE DATABASE %1_copy TEMPLATE %1").arg(source));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return {};
    }
    return copy.toString();
}

std::unique_ptr<db::Connection> openAsHost(const QString &plantPath)
{
    auto connection = standin::openDatabase(plantPath);
    connection->setUserName(QStringLiteral("KORVA"));
    korvahost::prepareSession(*connection, {plantPath, QStringLiteral("KORVA"), QStringLiteral("korva"),
                                            QStringLiteral("1"), QStringLiteral("1")});
    return connection;
}

HostLibrary::HostLibrary(db::Connection &connection)
{
    library::LibraryApplication &library = library::LibraryApplication::instance();
    library.load();
    library.synchronise(&connection);
}

HostLibrary::~HostLibrary()
{
    library::LibraryApplication &library = library::LibraryApplication::instance();
    library.destroyNonModalWindows();
    library.release();
}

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

bool WebhookReceiver::start(const QString &program, const QString &outputFile)
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return false;
    port_ = probe.serverPort();
    probe.close();
    process_.setProgram(program);
    process_.setArguments({QStringLiteral("--port"), QString::number(port_)});
    process_.setStandardOutputFile(outputFile.isEmpty() ? QProcess::nullDevice() : outputFile);
    process_.start();
    if (!process_.waitForStarted(5000))
        return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        if (socket.waitForConnected(100))
            return true;
        QThread::msleep(50);
    }
    return false;
}

WebhookReceiver::~WebhookReceiver()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
        process_.waitForFinished(3000);
    }
}

QString WebhookReceiver::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

std::unique_ptr<inventory::TF_Inventario> openFullInventoryList()
{
    auto list = std::make_unique<inventory::TF_Inventario>();
    list->show();
    QApplication::processEvents();
    list->CK_Pendente()->setChecked(true);
    list->CK_Iniciado()->setChecked(true);
    list->CK_Finalizado()->setChecked(true);
    list->CB_Empresa()->setCurrentIndex(list->CB_Empresa()->findData(0.0));
    list->AtualizaLista();
    return list;
}

DetailWindowMessages::DetailWindowMessages()
{
    install(this);
}

DetailWindowMessages::~DetailWindowMessages()
{
    install(nullptr);
}

int DetailWindowMessages::runModal(QDialog &dialog)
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
    whileShown();
    dialog.hide();
    return dialog.result();
}

void DetailWindowMessages::reportUnexpected(const ui::MessageRequest &request)
{
    ++unexpected;
    std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.text));
}

} // namespace bench

/*
 * Carries a benchmark from its command line to a prepared database and library, and offers the
 * timing and window helpers used on them. A plant path is either a file or a server address, and
 * the steps that name, create and copy a plant branch on which it is. workingCopyOfPlant joins
 * ensurePlant and workingCopy; openAsHost then opens a path, and HostLibrary needs the resulting
 * connection. Child processes serve two purposes: generating a plant, and repeating the whole
 * program per scale for the growth table. In the latter case recordFigure writes lines to a file
 * that runGrowth reads back.
 */
#include "BenchSupport.h"

#include "db/Connection.h"
#include "db/postgres/PostgresConnection.h"
#include "db/Query.h"
#include "db/SqlLiteral.h"
#include "db/sqlite/SqliteConnection.h"
#include "host/app/HostSession.h"
#include "host/standin/database/StandinDatabase.h"
#include "host/standin/demo/DemoData.h"
#include "inventory/detail/InventoryListWindow.h"
#include "library/LibraryApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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
#include <string>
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
    // The values 4, 1, 3, 2 sort to 1, 2, 3, 4, and index 2 gives 3. The vector came by value, so
    // the caller's order is kept.
    return values[values.size() / 2];
}

double statusMegabytes(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // For the key "VmRSS:" and a line giving 2048 kB, the key and the tab after it are cut off,
    // the first word left is 2048, and the result is 2.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key)) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

namespace {

// Ends the process, so callers need no return after it. Help that was asked for goes to standard
// output with status 0, a complaint to standard error.
[[noreturn]] void usage(const char *program, int status, const QString &problem = {})
{
    std::FILE *stream = status == 0 ? stdout : stderr;
    if (!problem.isEmpty())
        std::fprintf(stream, "%s: %s\n", program, qPrintable(problem));
    std::fprintf(stream,
                 "Usage: %s [plant.db | postgresql://...] [--runs N] [--only OPERATION] [--backend sqlite|postgresql]\n"
                 "          [--scale N] [--growth] [--receiver-port PORT]\n"
                 "Measures the operations (or the one named) on the plant, KORVA_BENCH_PLANT when none is named; a\n"
                 "missing plant file is generated as the large demo plant.\n"
                 "  --scale N   a plant N times the large one in products, labels and reads, named with \"-Nx\"\n"
                 "              (large-2x.db, korva_bench_2x) beside the plant named\n"
                 "  --growth    runs at the scales 1, 2 and 4 and prints how each figure grows\n"
                 "  --receiver-port PORT  where the finalize benchmark's webhook receiver listens (default: a free port)\n",
                 program);
    std::exit(status);
}

// The name of the plant at a scale: the 1x plant's own, or with "-Nx" (a file) or "_Nx" (a server database).
QString scaledPlantPath(const QString &path, int scale)
{
    // An empty path stays empty at every scale; ensurePlant gives it a name later.
    if (scale == 1 || path.isEmpty())
        return path;
    if (db::PostgresConnection::isServerAddress(path)) {
        QUrl address(path);
        address.setPath(address.path() + QStringLiteral("_%1x").arg(scale));
        return address.toString();
    }
    // Only the last suffix is split off: at scale 2, a.b.db becomes a.b-2x.db in the same
    // directory.
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral("-%1x.").arg(scale) + file.suffix());
}

// Names the file in which a growth child records its figures. When it is unset or empty,
// recordFigure does nothing.
constexpr const char *kFiguresVariable = "KORVA_BENCH_FIGURES";

// Runs the program at each scale with the other arguments, each recording its figures into a file of its
// own, and prints the figures side by side with their growth from 1x. Returns the exit status.
int runGrowth(int argc, char **argv)
{
    const int scales[] = {1, 2, 4};
    QTemporaryDir folder;
    std::vector<QHash<QString, double>> figures;
    QStringList names;
    int status = 0;
    for (const int scale : scales) {
        // --growth is left out of the child's arguments, otherwise each child would start a growth
        // run of its own.
        std::vector<std::string> arguments{argv[0]};
        for (int index = 1; index < argc; ++index)
            if (qstrcmp(argv[index], "--growth") != 0)
                arguments.emplace_back(argv[index]);
        // Placed last so that it overrides a --scale given by the user, since parseOptions keeps
        // the last value. The plant is passed unscaled, and the child derives the scaled name
        // itself.
        arguments.insert(arguments.end(), {"--scale", std::to_string(scale)});
        const QString file = folder.filePath(QStringLiteral("figures-%1").arg(scale));
        std::printf("== scale %dx\n", scale);
        // The child writes to the same output through its own buffer, so the heading must be
        // flushed now to appear above the child's lines.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            // Set after the fork, so the parent's own environment is unchanged.
            setenv(kFiguresVariable, file.toLocal8Bit().constData(), 1);
            // execv wants an array of writable strings ended by a null pointer. The pointers lead
            // into arguments, which must not change before the call.
            std::vector<char *> childArguments;
            for (std::string &argument : arguments)
                childArguments.push_back(argument.data());
            childArguments.push_back(nullptr);
            // Starts the running binary itself, whatever argv[0] says or the current directory is.
            // execv returns only on failure; the child then leaves with 127 and the parent counts
            // the scale as failed.
            execv("/proc/self/exe", childArguments.data());
            _exit(127);
        }
        int childStatus = 0;
        waitpid(child, &childStatus, 0);
        // A child that crashed or returned non-zero makes the final status 1, but the figures it
        // managed to record are still read and the remaining scales still run.
        if (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0)
            status = 1;
        QHash<QString, double> recorded;
        QFile lines(file);
        if (lines.open(QIODevice::ReadOnly))
            for (const QByteArray &line : lines.readAll().split('\n')) {
                // Splitting at the last tab lets a name contain tabs itself. The empty piece after
                // the final newline has no tab and is skipped.
                const int tab = line.lastIndexOf('\t');
                if (tab < 0)
                    continue;
                const QString name = QString::fromUtf8(line.left(tab));
                // Rows of the table keep the order in which figures were first seen. If a run
                // records a name twice, the later value replaces the earlier one.
                if (!names.contains(name))
                    names << name;
                recorded.insert(name, line.mid(tab + 1).toDouble());
            }
        figures.push_back(recorded);
    }
    std::printf("\ngrowth with the plant (medians; the growth is the 4x figure over the 1x one)\n");
    std::printf("%-52s %10s %10s %10s %8s\n", "figure", "1x", "2x", "4x", "growth");
    for (const QString &name : names) {
        std::printf("%-52s", qPrintable(name));
        for (const auto &recorded : figures)
            std::printf(" %10s", recorded.contains(name) ? qPrintable(QString::number(recorded.value(name), 'f', 1)) : "-");
        // A figure missing at a scale reads as 0 here. With 10 at 1x and 45 at 4x the growth
        // prints as 4.50x; without a 1x value it prints as 0.00x instead of dividing by zero.
        const double first = figures.front().value(name), last = figures.back().value(name);
        std::printf(" %7.2fx\n", first > 0 ? last / first : 0.0);
    }
    return status;
}

} // namespace

void recordFigure(const QString &name, double value)
{
    const QString path = qEnvironmentVariable(kFiguresVariable);
    if (path.isEmpty())
        return;
    // Opened for appending on each call, so the figures of one run collect in the file, one line
    // apiece: name, tab, value with three decimals.
    QFile file(path);
    if (file.open(QIODevice::Append))
        file.write(name.toUtf8() + '\t' + QByteArray::number(value, 'f', 3) + '\n');
}

Options parseOptions(int argc, char **argv, int defaultRuns)
{
    // The environment supplies the plant first; a path on the command line replaces it, and the
    // last of several paths counts.
    Options options{qEnvironmentVariable("KORVA_BENCH_PLANT"), defaultRuns, {}};
    QString backend = QStringLiteral("sqlite");
    const QStringList valuedOptions = {QStringLiteral("--runs"), QStringLiteral("--only"), QStringLiteral("--backend"),
                                       QStringLiteral("--scale"), QStringLiteral("--receiver-port")};
    bool growth = false;
    for (int index = 1; index < argc; ++index) {
        const QString argument = QString::fromLocal8Bit(argv[index]);
        const bool valued = valuedOptions.contains(argument);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            usage(argv[0], 0);
        if (argument == QLatin1String("--growth")) {
            growth = true;
            continue;
        }
        if (argument.startsWith(QLatin1Char('-')) && !valued)
            usage(argv[0], 2, QStringLiteral("unknown option %1").arg(argument));
        if (!valued) {
            options.plantPath = argument;
            continue;
        }
        if (index + 1 >= argc)
            usage(argv[0], 2, QStringLiteral("%1 needs a value").arg(argument));
        // The next argument is consumed as the value even when it begins with a dash.
        const QString value = QString::fromLocal8Bit(argv[++index]);
        // Stays true for --only and --backend, whose values are text; the numeric options set it
        // to false when the conversion fails.
        bool number = true;
        if (argument == QLatin1String("--runs"))
            options.runs = qMax(1, value.toInt(&number));
        else if (argument == QLatin1String("--only"))
            options.only = value;
        else if (argument == QLatin1String("--backend"))
            backend = value;
        else if (argument == QLatin1String("--scale"))
            options.scale = value.toInt(&number);
        else
            options.receiverPort = quint16(value.toUShort(&number));
        // --runs 0 passes, having been raised to 1, while --runs abc, --scale 0 and a port above
        // 65535 end here.
        if (!number || options.scale < 1)
            usage(argv[0], 2, QStringLiteral("%1 takes a positive number, not \"%2\"").arg(argument, value));
    }
    if (backend != QLatin1String("sqlite") && backend != QLatin1String("postgresql"))
        usage(argv[0], 2, QStringLiteral("unknown backend %1").arg(backend));
    // Waits until the whole command line has been checked, so a mistake is reported once instead
    // of by three children. The children receive the original arguments, not the parsed options.
    if (growth)
        std::exit(runGrowth(argc, argv));
    // The server's plant is a database of the server libpq's environment names, unless one is named.
    if (backend == QLatin1String("postgresql") && !db::PostgresConnection::isServerAddress(options.plantPath))
        options.plantPath = QStringLiteral("postgresql:///korva_bench");
    // Comes after the server default is filled in, so that --backend postgresql --scale 2 without
    // a plant leads to korva_bench_2x.
    options.plantPath = scaledPlantPath(options.plantPath, options.scale);
    return options;
}

namespace {

// Generation fills SQLite's cache far beyond what the measured work uses, so it runs in a child process
// and the peak memory read at the end belongs to the measured work alone.
bool generatePlant(const QString &path, bool server, int scale)
{
    std::fprintf(stderr, "Generating the large plant%s in %s ...\n",
                 scale == 1 ? "" : qPrintable(QStringLiteral(" at %1x").arg(scale)), qPrintable(path));
    std::fflush(stderr);
    const auto start = Clock::now();
    const standin::DemoFigures figures = standin::scaledFigures(standin::figuresFor(standin::DemoSize::Large), scale);
    const pid_t child = fork();
    if (child == 0) {
        // No exception may leave this block: the child would carry on in the caller's code as a
        // second copy of the benchmark.
        try {
            if (server) {
                bool created = false;
                auto connection = standin::openServerDatabase(path, db::Session::defaultSession(), created);
                standin::generateDemoData(*connection, figures);
            } else {
                standin::createDatabase(path);
                auto connection = standin::open(path);
                standin::generateDemoData(*connection, figures);
            }
        } catch (const std::exception &error) {
            std::fprintf(stderr, "generation failed: %s\n", error.what());
            _exit(1);
        }
        // _exit ends the child without running the exit handlers or flushing the output buffers it
        // inherited from the parent.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::fprintf(stderr, "Generated in %.1f s\n", millisecondsBetween(start, Clock::now()) / 1000.0);
    // A child ended by a signal counts as a failure too, not just one that reported an error.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The server's maintenance database, from which databases of the plant's server are made.
std::unique_ptr<db::PostgresConnection> maintenanceSession(const QString &plant)
{
    QUrl maintenance(plant);
    // PostgreSQL creates and drops databases from a session on another database. Only the path is
    // replaced, so the rest of the plant's address still applies.
    maintenance.setPath(QStringLiteral("/postgres"));
    return db::PostgresConnection::open(maintenance.toString());
}

QString databaseName(const QString &plant) { return QUrl(plant).path().mid(1); }

} // namespace

bool ensurePlant(QString &path, const QTemporaryDir &folder, int scale)
{
    if (path.isEmpty())
        path = folder.filePath(QStringLiteral("large.db"));
    if (db::PostgresConnection::isServerAddress(path)) {
        try {
            auto server = maintenanceSession(path);
            // PostgreSQL has no "create if not exists" for databases, so the catalogue is asked
            // first; a null answer means there is no such database.
            if (server->scalarNative(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = %1")
                                         .arg(db::quotedLiteral(databaseName(path))))
                    .isNull())
                server->executeNative(QStringLiteral("CREATE DATABASE %1").arg(databaseName(path)));
            auto connection = db::PostgresConnection::open(path);
            // A database just created has no schema yet and therefore goes on to generation, while
            // one that has it is used unchanged.
            return standin::hasServerSchema(*connection) || generatePlant(path, true, scale);
        } catch (const std::exception &error) {
            std::fprintf(stderr, "%s\n", error.what());
            return false;
        }
    }
    // An existing file is accepted as it is; the scale matters only to a plant generated here.
    return QFile::exists(path) || generatePlant(path, false, scale);
}

QString workingCopy(const QString &plant, const QTemporaryDir &folder)
{
    if (!db::PostgresConnection::isServerAddress(plant)) {
        const QString copy = folder.filePath(QStringLiteral("closing.db"));
        const auto companion = [](const QString &path) { return db::SqliteConnection::autonomousPathFor(path); };
        // A file plant is two files, and both must be copied for the result to count. QFile::copy
        // does not overwrite, so a folder can take one working copy; a second attempt returns an
        // empty string.
        return QFile::copy(plant, copy) && QFile::copy(companion(plant), companion(copy)) ? copy : QString();
    }
    QUrl copy(plant);
    const QString source = databaseName(plant);
    copy.setPath(QLatin1Char('/') + source + QStringLiteral("_copy"));
    try {
        auto server = maintenanceSession(plant);
        // Removes the copy an earlier run left behind, since creating a database under a name in
        // use fails.
        server->executeNative(QStringLiteral("DROP DATABASE IF EXISTS %1_copy").arg(source));
        // PostgreSQL refuses to use a database as a template while other sessions are connected to
        // it, so connections to the plant must be closed before this call.
        server->executeNative(QStringLiteral("CREATE DATABASE %1_copy TEMPLATE %1").arg(source));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return {};
    }
    return copy.toString();
}

QString workingCopyOfPlant(Options &options, const QTemporaryDir &folder)
{
    // ensurePlant may fill in options.plantPath, so afterwards the options name the plant really
    // used.
    if (!ensurePlant(options.plantPath, folder, options.scale))
        return {};
    const QString copy = workingCopy(options.plantPath, folder);
    if (copy.isEmpty())
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(options.plantPath));
    return copy;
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
    // Windows still open are destroyed before the library is released.
    library.destroyNonModalWindows();
    library.release();
}

RawResult runRaw(db::Connection &connection, db::Query &query)
{
    const QString text = query.sql().text();
    db::Params &params = query.params();
    // Timing starts before prepare, so the result covers preparing, binding and fetching, but not
    // obtaining the query's text.
    const auto start = Clock::now();
    auto statement = connection.prepare(text);
    // As a query opens it: a driver that can passes the rows on as they arrive.
    statement->readInOnePass();
    for (int index = 0; index < params.count(); ++index)
        statement->bind(params.at(index).name(), params.at(index).value());
    int rows = 0;
    // Counts the values that were not NULL. This gives the column reads a visible result and lets
    // the check below tell when rows came back without any data.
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

bool WebhookReceiver::start(const QString &program, quint16 port, const QString &outputFile)
{
    QTcpServer probe;
    // Listening briefly finds the port: with 0 the system picks a free one, and a given port
    // already in use makes start fail here. The probe is closed before the process starts, because
    // the receiver needs the same port.
    if (!probe.listen(QHostAddress::LocalHost, port))
        return false;
    port_ = probe.serverPort();
    probe.close();
    process_.setProgram(program);
    process_.setArguments({QStringLiteral("--port"), QString::number(port_)});
    process_.setStandardOutputFile(outputFile.isEmpty() ? QProcess::nullDevice() : outputFile);
    process_.start();
    if (!process_.waitForStarted(5000))
        return false;
    // A started process is not necessarily listening yet, so connections are tried until one
    // succeeds. Each of the 100 attempts waits up to 100 ms and then pauses 50 ms, which bounds
    // the wait at about 15 seconds; refused connections return sooner.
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
        // The receiver is asked to stop and given 3 seconds, then killed. The last wait lets the
        // process end before the QProcess member is destroyed; it returns at once if the process
        // has already finished.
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
    // Lets the window handle its pending show events before the filters are changed.
    QApplication::processEvents();
    list->CK_Pendente()->setChecked(true);
    list->CK_Iniciado()->setChecked(true);
    list->CK_Finalizado()->setChecked(true);
    // The entry whose data is 0.0 selects every company. The list is refreshed explicitly once all
    // the filters are set.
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
    // Withdraws this object, so that later messages are not sent to a destroyed service.
    install(nullptr);
}

int DetailWindowMessages::runModal(QDialog &dialog)
{
    // The detail window is recognised by its object name. For another window the text of its Memo1
    // field, if it has one, is printed so the output shows what it said.
    if (dialog.objectName() != QLatin1String("F_InventarioDetalhe")) {
        ++unexpected;
        const auto *memo = dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        std::fprintf(stderr, "unexpected window %s: %s\n", qPrintable(dialog.objectName()),
                     memo ? qPrintable(memo->toPlainText()) : "");
        return QDialog::Rejected;
    }
    // Uses show instead of exec, so no event loop waits for a user and whileShown runs directly in
    // the caller's flow. Events are processed once beforehand, so what whileShown does starts on a
    // window already displayed.
    dialog.show();
    QApplication::processEvents();
    whileShown();
    dialog.hide();
    // Returns whatever result the dialog holds after whileShown; hiding it here does not accept
    // it.
    return dialog.result();
}

void DetailWindowMessages::reportUnexpected(const ui::MessageRequest &request)
{
    ++unexpected;
    std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.text));
}

} // namespace bench

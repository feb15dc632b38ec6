// korva-sql: runs Oracle-dialect statements and blocks against a stand-in database and prints the rows.

#include "RowPrinter.h"
#include "ScriptSplitter.h"
#include "db/DbError.h"
#include "db/postgres/PostgresConnection.h"
#include "host/standin/database/StandinDatabase.h"
#include "host/standin/demo/NewPlant.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// What one run needs: size matters only when create builds a new embedded database, and statements
// run in list order.
struct Options {
    QString database;
    bool create = false;
    QString size = QStringLiteral("demo");
    bool csv = false;
    QString user = QStringLiteral("KORVA");
    QStringList statements;
};

// Statements come from one source only: --file wins over arguments, and arguments over standard
// input. With --create and neither of the others, standard input is not read, so building a
// database does not wait for typing.
Options parseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs Oracle-dialect SQL statements and anonymous blocks against a stand-in database.\n"
                       "Statements come from the arguments, from --file, or from standard input; in a script a\n"
                       "statement ends with ';' and a block ends with a line holding only '/'."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("db"), QStringLiteral("Stand-in database file, or a PostgreSQL server database (postgresql://user@host:port/dbname)."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("create"), QStringLiteral("Create and seed the database when it does not exist.")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("Size of the seeded plant: small, demo or large."),
                      QStringLiteral("size"), QStringLiteral("demo")});
    parser.addOption({QStringLiteral("file"), QStringLiteral("Read statements from a script file."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("csv"), QStringLiteral("Print rows as CSV instead of aligned columns.")});
    parser.addOption({QStringLiteral("user"), QStringLiteral("Database user of the session."), QStringLiteral("name"),
                      QStringLiteral("KORVA")});
    parser.addPositionalArgument(QStringLiteral("statement"), QStringLiteral("Statements to run, in order."));
    // Ends the program itself for --help, --version and unknown options, so the code below sees
    // only options it declared.
    parser.process(app);

    Options options;
    options.database = parser.value(QStringLiteral("db"));
    options.create = parser.isSet(QStringLiteral("create"));
    options.size = parser.value(QStringLiteral("size"));
    options.csv = parser.isSet(QStringLiteral("csv"));
    options.user = parser.value(QStringLiteral("user"));
    if (options.database.isEmpty())
        throw db::DbError(QStringLiteral("--db is required"));
    QString script;
    if (parser.isSet(QStringLiteral("file"))) {
        QFile file(parser.value(QStringLiteral("file")));
        if (!file.open(QIODevice::ReadOnly))
            throw db::DbError(QStringLiteral("Cannot read %1: %2").arg(file.fileName(), file.errorString()));
        script = QString::fromUtf8(file.readAll());
    } else if (!parser.positionalArguments().isEmpty()) {
        // Each argument is already one statement and skips the splitter, so the semicolons inside
        // a block passed as an argument do not cut it.
        options.statements = parser.positionalArguments();
        return options;
    } else if (!options.create) {
        QTextStream in(stdin);
        script = in.readAll();
    }
    options.statements = korvasql::splitScript(script);
    return options;
}

// Reads the whole result into memory before anything is printed, because aligned columns need the
// widest value of each column. Headers are taken before the first step, so a query without rows
// still has its column names.
korvasql::ResultText fetchAll(db::Statement &statement)
{
    korvasql::ResultText result;
    for (int column = 0; column < statement.columnCount(); ++column)
        result.headers << statement.columnName(column);
    while (statement.step()) {
        QStringList row;
        for (int column = 0; column < statement.columnCount(); ++column)
            row << korvasql::valueText(statement.value(column));
        result.rows << row;
    }
    return result;
}

void runStatement(db::Connection &connection, const QString &sql, bool csv, QTextStream &out)
{
    auto statement = connection.prepare(sql);
    // No columns means the statement yields no rows to print, as with an update; it is stepped to
    // its end before the affected count is read.
    if (statement->columnCount() == 0) {
        while (statement->step()) {
        }
        out << statement->rowsAffected() << " row(s) affected.\n";
        return;
    }
    const auto result = fetchAll(*statement);
    csv ? korvasql::printCsv(out, result) : korvasql::printAligned(out, result);
}

// A server database ("postgresql://…") runs the statements through the server driver. A server plant opens as
// korva-host opens it, with its session tables and host objects; any other server database opens bare. The plant
// generator is the embedded database's only.
std::unique_ptr<db::Connection> openServer(const Options &options)
{
    // Refused before connecting, so a mistaken --create never touches the server.
    if (options.create)
        throw db::DbError(QStringLiteral("--create builds an embedded database only; %1 is a server database")
                              .arg(options.database));
    // This first connection serves to look for the plant's schema. Without one it is returned as
    // it is; with one, the address is opened again through openServerDatabase and this connection
    // is dropped on return.
    auto connection = db::PostgresConnection::open(options.database);
    connection->setHostNames(standin::hostNames());
    if (!standin::hasServerSchema(*connection))
        return connection;
    // The call takes this flag, but nothing here reads it.
    bool created = false;
    return standin::openServerDatabase(options.database, db::Session::defaultSession(), created);
}

// Opens the file as it stands when it exists: "--create --size large" on an existing small plant
// leaves it small. Only a missing file is built, and only on request, so a mistyped path is
// reported instead of becoming a new database.
std::unique_ptr<db::Connection> openEmbedded(const Options &options, QTextStream &out)
{
    if (!QFileInfo::exists(options.database)) {
        if (!options.create)
            throw db::DbError(QStringLiteral("%1 does not exist (use --create to build it)").arg(options.database));
        // The plant is built once, as the loop's range is evaluated; the loop itself only reports
        // the leftover files that were removed.
        for (const QString &file : standin::createPlant(options.database, standin::demoSizeFromName(options.size)))
            out << "Removed " << file << ", left by a deleted database.\n";
        out << "Created " << options.database << " (" << options.size << " plant).\n";
    }
    return standin::open(options.database);
}

// Runs every statement on one connection, so session state set by one is there for the next. The
// first that throws ends the run and the rest are skipped. The stream is flushed as the exception
// leaves this function, so earlier results are written before main prints the error.
int run(const Options &options)
{
    QTextStream out(stdout);
    auto connection = db::PostgresConnection::isServerAddress(options.database) ? openServer(options)
                                                                               : openEmbedded(options, out);
    // Set before the first statement and for both kinds of database, so --user applies however the
    // connection was opened.
    connection->setUserName(options.user);
    for (const QString &sql : options.statements)
        runStatement(*connection, sql, options.csv, out);
    return 0;
}

} // namespace

// The application object comes first because the parser reads its arguments, and the name and
// version are set before parsing because --version prints them. Parsing sits inside the try, so a
// missing --db or an unreadable script is reported like a failed statement, with exit code 1.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korva-sql"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVA_VERSION));
    try {
        return run(parseOptions(app));
    } catch (const db::DbError &error) {
        QTextStream(stderr) << "Error: " << error.message() << '\n';
        return 1;
    } catch (const std::exception &error) {
        QTextStream(stderr) << "Error: " << error.what() << '\n';
        return 1;
    }
}

/*
 * Hands each test its own plant by copying a template that is built once per process, on first
 * use. The constructor picks the store: a server database made from the server template, or copies
 * of the embedded store's files. After that path_ alone tells open() where to connect, as a file
 * path or a URI, and server_ is set only in the server run.
 */
#include "PlantDatabase.h"

#include "Backend.h"
#include "host/standin/database/StandinDatabase.h"
#include "host/standin/demo/DemoData.h"
#include "host/standin/demo/NewPlant.h"

#include <QFile>

namespace testing_support {

namespace {

// Generated on first use; removed with the process's temporary folder.
const QString &templatePath()
{
    // Declared before the path that is built inside it, so the folder exists first and goes last.
    static TempDir folder;
    static const QString path = [] {
        const QString file = folder.file(QStringLiteral("template.db"));
        standin::createDatabase(file);
        // Local to the lambda, so the connection is closed before anyone copies the file.
        auto connection = standin::open(file);
        standin::generateDemoData(*connection, standin::DemoSize::Small);
        return file;
    }();
    return path;
}

// The server's template plant, dropped when the program ends.
const ServerDatabase &serverTemplate()
{
    static const std::unique_ptr<ServerDatabase> database = [] {
        auto created = std::make_unique<ServerDatabase>();
        bool seeded = false;
        // The result is not kept: the server refuses to copy a template that still has
        // connections.
        standin::openServerPlant(created->uri(), standin::DemoSize::Small, seeded);
        return created;
    }();
    return *database;
}

void copyFile(const QString &from, const QString &to)
{
    // QFile::copy never overwrites, so an existing target fails here too.
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy the template plant");
}

} // namespace

PlantDatabase::PlantDatabase()
{
    if (onServer()) {
        server_ = ServerDatabase::copyOf(serverTemplate());
        path_ = server_->uri();
        return;
    }
    path_ = dir_.file(QStringLiteral("plant.db"));
    const QString source = templatePath();
    copyFile(source, path_);
    // The embedded store keeps a second file beside the main one, and a copy needs both.
    copyFile(db::SqliteConnection::autonomousPathFor(source), db::SqliteConnection::autonomousPathFor(path_));
}

std::unique_ptr<db::Connection> PlantDatabase::open(const QString &user) const
{
    auto connection = standin::openDatabase(path_);
    connection->setUserName(user);
    return connection;
}

std::unique_ptr<db::SqliteConnection> PlantDatabase::openEmbedded(const QString &user) const
{
    if (server_)
        throw std::logic_error("the embedded store's own tests do not run against the server");
    auto connection = standin::open(path_);
    connection->setUserName(user);
    return connection;
}

} // namespace testing_support

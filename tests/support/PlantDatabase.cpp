/*
 * Builds one template plant per process and gives each PlantDatabase its own copy, so tests can
 * change data without affecting each other. A plant is two files, the main database and the
 * autonomous one, and both must be copied.
 */
#include "PlantDatabase.h"

#include "host/standin/DemoData.h"
#include "host/standin/StandinDatabase.h"

#include <QFile>

namespace testing_support {

namespace {

// Generated on first use; removed with the process's temporary folder.
const QString &templatePath()
{
    // The connection that fills the template closes when the initialiser returns, before anything
    // is copied.
    static TempDir folder;
    static const QString path = [] {
        const QString file = folder.file(QStringLiteral("template.db"));
        standin::createDatabase(file);
        auto connection = standin::open(file);
        standin::generateDemoData(*connection, standin::DemoSize::Small);
        return file;
    }();
    return path;
}

void copyFile(const QString &from, const QString &to)
{
    // QFile::copy does not overwrite: an existing target also ends here.
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy the template plant");
}

} // namespace

PlantDatabase::PlantDatabase() : path_(dir_.file(QStringLiteral("plant.db")))
{
    const QString source = templatePath();
    copyFile(source, path_);
    copyFile(db::SqliteConnection::autonomousPathFor(source), db::SqliteConnection::autonomousPathFor(path_));
}

std::unique_ptr<db::SqliteConnection> PlantDatabase::open(const QString &user) const
{
    auto connection = standin::open(path_);
    connection->setUserName(user);
    return connection;
}

} // namespace testing_support

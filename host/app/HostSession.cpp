/*
 * Prepares the database side of a run in two steps. openPlant comes first and yields the
 * connection; prepareSession then uses it to configure the role password and write the session
 * rows, which must be in place before the plug-in's dbSync.
 */
#include "HostSession.h"

#include "PluginRolePassword.h"
#include "SessionRows.h"
#include "host/standin/NewPlant.h"
#include "host/standin/StandinDatabase.h"
#include "host/standin/StandinOpener.h"

#include <QFileInfo>
#include <QTextStream>

namespace korvahost {

std::unique_ptr<db::SqliteConnection> openPlant(const QString &path, const QString &size, const QString &user,
                                                QTextStream &out)
{
    // Only a missing file triggers creation, so the size has no effect on an existing database.
    if (!QFileInfo::exists(path)) {
        out << "Creating the demo plant in " << path << " ...\n";
        for (const QString &file : standin::createPlant(path, standin::demoSizeFromName(size)))
            out << "Removed " << file << ", left by a deleted database.\n";
        // The text stream buffers; flushing shows these lines before the work that follows.
        out.flush();
    }
    standin::installConnectionOpener();
    auto connection = standin::open(path);
    connection->setUserName(user.toUpper());
    return connection;
}

void prepareSession(db::Connection &connection, const HostSession &session)
{
    provideRolePassword(connection);
    // The list order matters, because writeSessionRows numbers the rows by it. The user name goes
    // in as typed, whereas the connection carries it in upper case.
    writeSessionRows(connection, {{QStringLiteral("SERVER NAME"), session.database},
                                  {QStringLiteral("USER NAME"), session.user},
                                  {QStringLiteral("PASSWORD"), session.password},
                                  {QStringLiteral("DEFAULT COMPANY"), session.company},
                                  {QStringLiteral("LANGUAGE"), session.language}});
}

} // namespace korvahost

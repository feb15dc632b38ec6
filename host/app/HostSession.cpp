/*
 * Opens the host's database and writes the session data into it. openPlant chooses between a
 * server address and a local file, creates the plant where there is none yet, and returns a
 * connection the caller owns. prepareSession then works on such a connection, so it comes second.
 */
#include "HostSession.h"

#include "PluginRolePassword.h"
#include "SessionRows.h"
#include "db/postgres/PostgresConnection.h"
#include "host/standin/database/StandinDatabase.h"
#include "host/standin/database/StandinOpener.h"
#include "host/standin/demo/NewPlant.h"

#include <QFileInfo>
#include <QUrl>
#include <QTextStream>

namespace korvahost {

std::unique_ptr<db::Connection> openPlant(const QString &database, const QString &size, const QString &user,
                                          QTextStream &out)
{
    standin::installConnectionOpener();
    std::unique_ptr<db::Connection> connection;
    if (db::PostgresConnection::isServerAddress(database)) {
        // An address may carry a password, which is never shown.
        out << "Opening the server database " << QUrl(database).toDisplayString(QUrl::RemovePassword) << " ...\n";
        // Flushed here so that the line is visible while the server plant is being opened or
        // created.
        out.flush();
        bool created = false;
        connection = standin::openServerPlant(database, standin::demoSizeFromName(size), created);
        if (created)
            out << "Created the demo plant in the server database.\n";
    } else {
        // The file's existence alone decides: an existing one is opened as it is and the requested
        // size plays no part. The names of removed leftovers are printed once createPlant has
        // returned.
        if (!QFileInfo::exists(database)) {
            out << "Creating the demo plant in " << database << " ...\n";
            for (const QString &file : standin::createPlant(database, standin::demoSizeFromName(size)))
                out << "Removed " << file << ", left by a deleted database.\n";
        }
        connection = standin::open(database);
    }
    out.flush();
    // Upper-cased here, so callers may pass the name in any case.
    connection->setUserName(user.toUpper());
    return connection;
}

void prepareSession(db::Connection &connection, const HostSession &session)
{
    provideRolePassword(connection);
    writeSessionRows(connection, {{QStringLiteral("SERVER NAME"), session.database},
                                  {QStringLiteral("USER NAME"), session.user},
                                  {QStringLiteral("PASSWORD"), session.password},
                                  {QStringLiteral("DEFAULT COMPANY"), session.company},
                                  {QStringLiteral("LANGUAGE"), session.language}});
}

} // namespace korvahost

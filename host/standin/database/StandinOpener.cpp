#include "StandinOpener.h"

#include "StandinDatabase.h"
#include "db/ConnectionFactory.h"
#include "db/DbError.h"
#include "db/postgres/PostgresConnection.h"

#include <QFileInfo>

namespace standin {

void installConnectionOpener()
{
    db::setConnectionOpener([](const db::ConnectionParameters &parameters, db::Session &session) {
        // Opening a missing file would silently create an empty database.
        if (!db::PostgresConnection::isServerAddress(parameters.serverName) && !QFileInfo::exists(parameters.serverName))
            throw db::DbError(QStringLiteral("ORA-12154: TNS:could not resolve the connect identifier specified (%1)")
                                  .arg(parameters.serverName));
        auto connection = openDatabase(parameters.serverName, session);
        // Schema upgrades and host objects are done before the user is set; "ana" becomes "ANA".
        connection->setUserName(parameters.userName.toUpper());
        return std::unique_ptr<db::Connection>(std::move(connection));
    });
}

} // namespace standin

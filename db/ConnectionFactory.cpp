/*
 * Holds one process-wide opener and passes every connection request to it, throwing DbError while
 * none is installed.
 */
#include "ConnectionFactory.h"

#include "Connection.h"
#include "DbError.h"

namespace db {

namespace {
// Built on first use, so installing works even during static initialisation.
ConnectionOpener &installedOpener()
{
    static ConnectionOpener opener;
    return opener;
}
} // namespace

void setConnectionOpener(ConnectionOpener opener) { installedOpener() = std::move(opener); }

std::unique_ptr<Connection> openConnection(const ConnectionParameters &parameters, Session &session)
{
    if (!installedOpener())
        throw DbError(QStringLiteral("No database driver is installed to open \"%1\"").arg(parameters.serverName));
    return installedOpener()(parameters, session);
}

} // namespace db

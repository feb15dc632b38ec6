/*
 * Creates the shared default session on first use and hands out the same object afterwards.
 */
#include "Session.h"

namespace db {

Session &Session::defaultSession()
{
    static Session session(QStringLiteral("Default"));
    return session;
}

} // namespace db

#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace session {

// Enables the role KORVA_USER on the connection with the configured password: the environment variable
// KORVA_ROLE_PASSWORD, else the setting "session/rolePassword" of the "Korva/korva-inventario" settings. A host
// installation sets one of them; the library holds no password of its own. A missing password or one the
// database refuses is a DbError that names where the password is configured, never the password.
void enableSessionRole(db::Connection &connection);

} // namespace session

#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace session {

// Where the library reads the role password of its sessions: the environment variable wins over the
// setting "session/rolePassword" of the "Korva/korva-inventario" settings. A host installation sets one of
// them; the library holds no password of its own.
inline constexpr const char *kRolePasswordVariable = "KORVA_ROLE_PASSWORD";
inline const QString kSettingsOrganization = QStringLiteral("Korva");
inline const QString kSettingsApplication = QStringLiteral("korva-inventario");
inline const QString kRolePasswordKey = QStringLiteral("session/rolePassword");

// Enables the role KORVA_USER on the connection with the configured password. A missing password or one
// the database refuses is a DbError that names where the password is configured, never the password.
void enableSessionRole(db::Connection &connection);

} // namespace session

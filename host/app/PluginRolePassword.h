#pragma once

namespace db {
class Connection;
}

namespace korvahost {

// Configures the plug-in as a host installation does: when the plug-in's settings name no role password
// ("session/rolePassword" of Korva/korva-inventario), writes there the password that the stand-in database
// records for its role KORVA_USER. A password the user configured is left as it is.
void provideRolePassword(db::Connection &connection);

} // namespace korvahost

#include "PluginRolePassword.h"

#include "db/Connection.h"
#include "db/PrivateFiles.h"

#include <QSettings>

namespace korvahost {

void provideRolePassword(db::Connection &connection)
{
    // The plug-in's documented settings file; the host owns no copy of the password.
    QSettings pluginSettings(QStringLiteral("Korva"), QStringLiteral("korva-inventario"));
    const QString key = QStringLiteral("session/rolePassword");
    if (pluginSettings.contains(key))
        return;
    const QVariant recorded =
        connection.scalar(QStringLiteral("select valor from korva.configuracao where nome = 'SENHA_ROLE_KORVA_USER'"));
    if (recorded.isNull())
        return;
    pluginSettings.setValue(key, recorded.toString());
    db::keepSettingsPrivate(pluginSettings);
}

} // namespace korvahost

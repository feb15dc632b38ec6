#pragma once

#include <QString>
#include <QVariant>

namespace testing_support {

// Gives the test program fresh, empty configuration and data folders of its own (XDG_CONFIG_HOME,
// XDG_DATA_HOME), removed when it ends: no setting of the developer's account reaches a test, no test
// writes into the account, and the programs a test starts inherit the same folders. Called first in main.
void isolateSettings();

} // namespace testing_support

namespace testing_support {

// One setting of the plug-in (Korva/korva-inventario) set for the lifetime of the object, as a user would
// edit it in the settings file, and put back afterwards; an invalid value removes the key.
class PluginSetting {
public:
    PluginSetting(const QString &key, const QVariant &value);
    ~PluginSetting();
    PluginSetting(const PluginSetting &) = delete;
    PluginSetting &operator=(const PluginSetting &) = delete;

private:
    static void write(const QString &key, const QVariant &value);

    QString key_;
    QVariant previous_;
};

} // namespace testing_support

/*
 * Points the process at temporary configuration and data folders through environment variables,
 * and changes single settings for the length of a scope. isolateSettings has to run before
 * settings are used, so that PluginSetting reads and writes there and not in the account.
 */
#include "support/IsolatedSettings.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

namespace testing_support {

void isolateSettings()
{
    // Per process rather than Qt's test mode, whose folder (~/.qttest) all test programs running in
    // parallel would share.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/korva-test-home-XXXXXX"));
    if (!home.isValid())
        std::abort();
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QDir(home.path()).mkpath(QStringLiteral("data"));
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toUtf8());
}

} // namespace testing_support

namespace testing_support {

// The old value is read in the initialiser, before the body overwrites it. A key that was absent
// gives an invalid value, which makes the destructor remove it again.
PluginSetting::PluginSetting(const QString &key, const QVariant &value)
    : key_(key), previous_(QSettings(QStringLiteral("Korva"), QStringLiteral("korva-inventario")).value(key))
{
    write(key, value);
}

PluginSetting::~PluginSetting() { write(key_, previous_); }

void PluginSetting::write(const QString &key, const QVariant &value)
{
    QSettings settings(QStringLiteral("Korva"), QStringLiteral("korva-inventario"));
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    settings.sync();
}

} // namespace testing_support

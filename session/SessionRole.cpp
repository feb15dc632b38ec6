#include "SessionRole.h"

#include "db/DbError.h"
#include "db/PrivateFiles.h"
#include "db/Query.h"

#include <QSettings>

namespace session {

namespace {

constexpr const char *kRolePasswordVariable = "KORVA_ROLE_PASSWORD";
const QString kSettingsOrganization = QStringLiteral("Korva");
const QString kSettingsApplication = QStringLiteral("korva-inventario");
const QString kRolePasswordKey = QStringLiteral("session/rolePassword");

// Oracle's "missing or invalid password for role".
const QString kInvalidPasswordCode = QStringLiteral("ORA-01979");

struct RolePassword {
    QString value;
    QString origin; // the variable or setting it came from, as the user would look for it
};

RolePassword configuredRolePassword()
{
    const QByteArray fromEnvironment = qgetenv(kRolePasswordVariable);
    if (!fromEnvironment.isEmpty())
        return {QString::fromUtf8(fromEnvironment),
                QStringLiteral("variável de ambiente %1").arg(QLatin1String(kRolePasswordVariable))};
    QSettings settings(kSettingsOrganization, kSettingsApplication);
    // A settings file that holds the password and that another program left open to others is narrowed.
    if (settings.contains(kRolePasswordKey))
        db::keepSettingsPrivate(settings);
    return {settings.value(kRolePasswordKey).toString(),
            QStringLiteral("configuração \"%1\" de %2/%3 (%4)")
                .arg(kRolePasswordKey, kSettingsOrganization, kSettingsApplication, settings.fileName())};
}

} // namespace

void enableSessionRole(db::Connection &connection)
{
    const RolePassword password = configuredRolePassword();
    if (password.value.isEmpty())
        throw db::DbError(QStringLiteral("Senha do papel KORVA_USER não configurada: informe-a na %1 ou na "
                                         "variável de ambiente %2.")
                              .arg(password.origin, QLatin1String(kRolePasswordVariable)));
    db::Query query;
    query.setConnection(&connection);
    // Quoted, so that no character of the password can change the statement.
    QString quoted = password.value;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    query.sql().setLines({QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY \"%1\"").arg(quoted)});
    try {
        query.execSQL();
    } catch (const db::DbError &error) {
        if (!error.message().contains(kInvalidPasswordCode))
            throw;
        // Without the database's code, so that the error window shows this text rather than the general
        // message registered for the code.
        throw db::DbError(
            QStringLiteral("Senha do papel KORVA_USER recusada pelo banco de dados: verifique a %1.").arg(password.origin));
    }
}

} // namespace session

// Package KORVA.PKG_KORVA and the session routines of schema KORVA: NLS settings, current company,
// the user's rights and companies, and the role password check.
#include "HostPackages.h"
#include "NativeSql.h"
#include "db/DbError.h"

namespace standin {

namespace {

// Session key written by set_empresa and read by currentCompany; both must use the same one.
const QString kCompanyKey = QStringLiteral("korva.pkg_korva.empresa");
constexpr double kDefaultCompany = 1;

// The name is bound in whatever case the connection has it, so the queries apply upper() to both
// sides.
QVariantMap forUser(const db::Connection &connection) { return {{QStringLiteral("usuario"), connection.userName()}}; }

// Falls back to kDefaultCompany both when the user has no row and when the row's default company
// is NULL.
double defaultCompany(db::Connection &connection)
{
    const QVariant company = scalar(connection,
                                    QStringLiteral("SELECT CODIGO_EMPRESA_PADRAO FROM \"korva.usuario\" "
                                                   "WHERE upper(USUARIO) = upper(:usuario)"),
                                    forUser(connection));
    return db::isNull(company) ? kDefaultCompany : company.toDouble();
}

// The company set in the session wins over the user's default. The default is not stored in the
// session, so it is looked up again on each call until set_empresa runs.
QVariant currentCompany(db::Connection &connection)
{
    const QVariant company = connection.sessionValue(kCompanyKey);
    return db::isNull(company) ? QVariant(defaultCompany(connection)) : company;
}

// 1 when the user's row forbids the action; a user without a row may do everything.
QVariant forbidden(db::Connection &connection, const QString &column)
{
    // A column name cannot be bound as a parameter, so it goes into the SQL text. It must come
    // from the fixed list in registerSessionPackage, not from a caller's argument.
    const QVariant flag = scalar(connection,
                                 QStringLiteral("SELECT %1 FROM \"korva.usuario\" WHERE upper(USUARIO) = upper(:usuario)")
                                     .arg(column),
                                 forUser(connection));
    // A missing row or a NULL flag converts to 0, so only a stored 1 forbids.
    return flag.toInt() == 1 ? 1 : 0;
}

// A user listed in korva.usuario_empresa may use only the listed companies; other users may use all.
QVariant companyAllowed(db::Connection &connection, const QVariant &company)
{
    QVariantMap parameters = forUser(connection);
    parameters.insert(QStringLiteral("empresa"), company);
    // The company itself must exist, even for a user without a list. A user listed for 1 and 3
    // gets 1 for company 3 and 0 for company 2; a NULL company matches no row and gives 0.
    const QVariant allowed = scalar(
        connection,
        QStringLiteral("SELECT 1 FROM \"korva_fis.empresa\" e WHERE e.CODIGO_EMPRESA = :empresa AND ("
                       " NOT EXISTS (SELECT 1 FROM \"korva.usuario_empresa\" u WHERE upper(u.USUARIO) = upper(:usuario))"
                       " OR EXISTS (SELECT 1 FROM \"korva.usuario_empresa\" u WHERE upper(u.USUARIO) = upper(:usuario)"
                       " AND u.CODIGO_EMPRESA = e.CODIGO_EMPRESA))"),
        parameters);
    return allowed.toInt() == 1 ? 1 : 0;
}

// The only role of the stand-in is KORVA_USER; its password is the setting SENHA_ROLE_KORVA_USER.
QVariant setRole(db::Connection &connection, const QVariantList &arguments)
{
    // Trimming and upper case make " korva_user " find the setting SENHA_ROLE_KORVA_USER.
    const QString role = argument(arguments, 0).toString().trimmed().toUpper();
    const QVariant password = scalar(connection,
                                     QStringLiteral("SELECT VALOR FROM \"korva.configuracao\" WHERE NOME = :nome"),
                                     {{QStringLiteral("nome"), QStringLiteral("SENHA_ROLE_") + role}});
    // An empty role is refused here even if a setting with the bare prefix as its name exists.
    if (role.isEmpty() || db::isNull(password))
        throw db::DbError(QStringLiteral("ORA-01919: role '%1' does not exist").arg(role));
    // The comparison is exact, including case and spaces; a password that was not passed counts as
    // empty text.
    if (argument(arguments, 1).toString() != password.toString())
        throw db::DbError(QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(role));
    // Reached only after both checks, so a failed call leaves the session's earlier role as it
    // was.
    connection.setSessionValue(QStringLiteral("korva.role"), role);
    return 1;
}

} // namespace

// Every handler that does any work holds the connection by reference, so the connection has to
// outlive the registrations.
void registerSessionPackage(db::Connection &connection)
{
    // The empty body accepts the call and its arguments and changes nothing.
    connection.registerProcedure(QStringLiteral("korva.set_nls_parameters"), [](db::Connection &, const QVariantList &) {});
    connection.registerProcedure(QStringLiteral("korva.pkg_korva.set_empresa"),
                                 [&connection](db::Connection &, const QVariantList &arguments) {
                                     // NULL or text that is not a number stores kDefaultCompany,
                                     // not the user's own default, and get_empresa then returns
                                     // that stored value.
                                     connection.setSessionValue(kCompanyKey,
                                                                numberArgument(arguments, 0, kDefaultCompany));
                                 });
    connection.registerFunction(QStringLiteral("korva.pkg_korva.get_empresa"), 0,
                                [&connection](db::Connection &, const QVariantList &) { return currentCompany(connection); });
    // Each pair maps a function name to the column it reads; another right needs only another pair
    // here and its column in korva.usuario.
    const QList<std::pair<QString, QString>> rights = {{QStringLiteral("get_no_insert"), QStringLiteral("NO_INSERT")},
                                                       {QStringLiteral("get_no_update"), QStringLiteral("NO_UPDATE")},
                                                       {QStringLiteral("get_no_delete"), QStringLiteral("NO_DELETE")}};
    // The column is captured by value because the list is gone by the time the function is called.
    for (const auto &[function, column] : rights)
        connection.registerFunction(QStringLiteral("korva.pkg_korva.") + function, 0,
                                    [&connection, column](db::Connection &, const QVariantList &) {
                                        return forbidden(connection, column);
                                    });
    connection.registerFunction(QStringLiteral("korva.permissao_empresa"), 1,
                                [&connection](db::Connection &, const QVariantList &arguments) {
                                    return companyAllowed(connection, argument(arguments, 0));
                                });
    connection.registerFunction(QStringLiteral("korva.set_role"), 2,
                                [&connection](db::Connection &, const QVariantList &arguments) {
                                    return setRole(connection, arguments);
                                });
}

} // namespace standin

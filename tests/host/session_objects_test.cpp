/*
 * Checks the session functions that the plug-in calls from SQL: rights flags, permitted companies,
 * the connection's current company and the role password. The helper call() wraps a function in a
 * SELECT from DUAL and runs it on the connection it is given. The user is fixed when connect opens
 * a connection, so tests about users open one for each, while the role test stays on db.
 */
#include "StandinFixture.h"

#include "db/DbError.h"

namespace standin_tests {
namespace {

class SessionObjectsTest : public StandinFixture {
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        // BETO's flags 1, 0, 1 are the reverse of CARLA's 0, 1, 0, so a constant answer fails for
        // one of them. BETO's single company row permits company 2 and leaves 1 refused.
        db->executeNative(QStringLiteral(
            "INSERT INTO \"korva.usuario\" (USUARIO, CODIGO_EMPRESA_PADRAO, NO_INSERT, NO_UPDATE, NO_DELETE)"
            " VALUES ('BETO', 2, 1, 0, 1), ('CARLA', NULL, 0, 1, 0);"
            "INSERT INTO \"korva.usuario_empresa\" VALUES ('BETO', 2)"));
    }
    // The host function as the plug-in's SQL calls it.
    static QVariant call(db::Connection &connection, const QString &function, const QString &arguments = {})
    {
        // A function without arguments is written without parentheses. Arguments are pasted in as
        // SQL text, so strings must bring their own quotes.
        const QString call = arguments.isEmpty() ? function.toUpper()
                                                 : function.toUpper() + QLatin1Char('(') + arguments + QLatin1Char(')');
        return connection.scalar(QStringLiteral("SELECT %1 FROM DUAL").arg(call));
    }
};

TEST_F(SessionObjectsTest, RightsFunctionsReadTheUsersRow)
{
    struct Case {
        QString user;
        QList<int> noInsertUpdateDelete;
    };
    // The lower-case "beto" must find the row stored as BETO.
    for (const Case &test : QList<Case>{{QStringLiteral("ana"), {0, 0, 0}},
                                        {QStringLiteral("beto"), {1, 0, 1}},
                                        {QStringLiteral("CARLA"), {0, 1, 0}}}) {
        auto connection = connect(test.user);
        const QList<int> rights = {call(*connection, QStringLiteral("korva.pkg_korva.get_no_insert")).toInt(),
                                   call(*connection, QStringLiteral("korva.pkg_korva.get_no_update")).toInt(),
                                   call(*connection, QStringLiteral("korva.pkg_korva.get_no_delete")).toInt()};
        EXPECT_EQ(rights, test.noInsertUpdateDelete) << test.user.toStdString();
    }
}

TEST_F(SessionObjectsTest, CompanyPermissionFollowsTheUsersCompanies)
{
    struct Case {
        QString user;
        int company;
        int allowed;
    };
    for (const Case &test : QList<Case>{{QStringLiteral("ANA"), 1, 1},
                                        {QStringLiteral("ANA"), 2, 1},
                                        {QStringLiteral("ANA"), 99, 0},
                                        {QStringLiteral("beto"), 1, 0},
                                        {QStringLiteral("beto"), 2, 1}}) {
        auto connection = connect(test.user);
        EXPECT_EQ(call(*connection, QStringLiteral("korva.permissao_empresa"), QString::number(test.company)).toInt(),
                  test.allowed)
            << test.user.toStdString() << " company " << test.company;
    }
}

TEST_F(SessionObjectsTest, CurrentCompanyIsPerConnectionAndDefaultsToTheUsersCompany)
{
    auto beto = connect(QStringLiteral("BETO"));
    auto ana = connect(QStringLiteral("ANA"));
    EXPECT_EQ(call(*beto, QStringLiteral("korva.pkg_korva.get_empresa")).toInt(), 2);
    EXPECT_EQ(call(*ana, QStringLiteral("korva.pkg_korva.get_empresa")).toInt(), 1);

    // Only this connection moves to company 7. A second one for ANA, opened afterwards, still
    // starts at her default 1, and BETO's stays at 2.
    ana->callProcedure(QStringLiteral("korva.pkg_korva.set_empresa"), {7.0});
    auto anaElsewhere = connect(QStringLiteral("ANA"));
    EXPECT_EQ(call(*ana, QStringLiteral("korva.pkg_korva.get_empresa")).toInt(), 7);
    EXPECT_EQ(call(*anaElsewhere, QStringLiteral("korva.pkg_korva.get_empresa")).toInt(), 1);
    EXPECT_EQ(call(*beto, QStringLiteral("korva.pkg_korva.get_empresa")).toInt(), 2);
}

TEST_F(SessionObjectsTest, RolePasswordComesFromTheSettings)
{
    EXPECT_EQ(call(*db, QStringLiteral("korva.set_role"), QStringLiteral("'KORVA_USER', 'korva'")).toInt(), 1);
    // Returns the first nine characters of the error, the length of "ORA-01979", or "accepted"
    // when the call succeeds.
    const auto failure = [this](const QString &arguments) {
        try {
            call(*db, QStringLiteral("korva.set_role"), arguments);
        } catch (const db::DbError &error) {
            return error.message().left(9);
        }
        return QStringLiteral("accepted");
    };
    // The lower-case role name gets as far as the password check, whereas an unknown role has a
    // code of its own.
    EXPECT_EQ(failure(QStringLiteral("'korva_user', 'wrong'")), QStringLiteral("ORA-01979"));
    EXPECT_EQ(failure(QStringLiteral("'OTHER_ROLE', 'korva'")), QStringLiteral("ORA-01919"));

    // The same connection must refuse the old password and take the new one at once, so the
    // setting cannot be remembered from an earlier call.
    db->executeNative(QStringLiteral("UPDATE \"korva.configuracao\" SET VALOR = 'segredo'"
                                     " WHERE NOME = 'SENHA_ROLE_KORVA_USER'"));
    EXPECT_EQ(failure(QStringLiteral("'KORVA_USER', 'korva'")), QStringLiteral("ORA-01979"));
    EXPECT_EQ(call(*db, QStringLiteral("korva.set_role"), QStringLiteral("'KORVA_USER', 'segredo'")).toInt(), 1);
}

} // namespace
} // namespace standin_tests

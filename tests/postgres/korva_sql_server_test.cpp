#include "ProjectPrograms.h"
#include "host/standin/demo/NewPlant.h"
#include "support/ServerDatabase.h"

#include <gtest/gtest.h>

namespace {

// korva-sql opens a server database named by its URI and runs the host's Oracle statements there; building
// a plant stays the embedded database's.
TEST(KorvaSqlOnTheServer, AnswersOracleStatementsAndRefusesToCreateAPlant)
{
    ServerDatabase server;
    QString output;
    EXPECT_EQ(host_app_tests::runProgram(QStringLiteral("korva-sql"),
                                         {"--db", server.uri(), "--csv",
                                          "select decode(null,null,'a','b') x, nvl(null,5) y, 'k' || null z from dual"},
                                         &output),
              0)
        << output.toStdString();
    const QStringList lines = output.split('\n');
    const int header = int(lines.indexOf("x,y,z"));
    ASSERT_GE(header, 0) << output.toStdString();
    EXPECT_EQ(lines[header + 1], "a,5,k");

    EXPECT_EQ(host_app_tests::runProgram(QStringLiteral("korva-sql"), {"--db", server.uri(), "--create", "select 1 from dual"},
                                         &output),
              1);
    EXPECT_TRUE(output.contains("--create builds an embedded database only")) << output.toStdString();
    EXPECT_EQ(host_app_tests::runProgram(QStringLiteral("korva-sql"),
                                         {"--db", server.uri(), "select * from korva_pcp.nao_existe"}, &output),
              1);
    EXPECT_TRUE(output.contains("Error: ")) << output.toStdString();
}

// On a server plant korva-sql opens the session as korva-host does: the host packages and the session's own
// tables are there, so the statements and blocks of a plant file run as they do on one.
TEST(KorvaSqlOnTheServer, OpensAServerPlantsSessionAsTheHostDoes)
{
    ServerDatabase server;
    {
        bool created = false;
        standin::openServerPlant(server.uri(), standin::DemoSize::Small, created);
        ASSERT_TRUE(created);
    }
    QString output;
    EXPECT_EQ(host_app_tests::runProgram(
                  QStringLiteral("korva-sql"),
                  {"--db", server.uri(), "--csv", "BEGIN KORVA.PKG_KORVA.SET_EMPRESA(2); END;",
                   "insert into korva.clausula_in (chave, numero) values (5, 42)",
                   "select count(*) n, max(numero) m from korva.clausula_in where chave = 5"},
                  &output),
              0)
        << output.toStdString();
    const QStringList lines = output.split('\n');
    const int header = int(lines.indexOf("n,m"));
    ASSERT_GE(header, 0) << output.toStdString();
    EXPECT_EQ(lines[header + 1], "1,42");
}

} // namespace

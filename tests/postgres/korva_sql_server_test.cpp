#include "ProjectPrograms.h"
#include "host/standin/demo/NewPlant.h"
#include "support/ServerDatabase.h"

#include <gtest/gtest.h>

namespace {

// The first CSV row under the header line korva-sql printed, or a failure when the run failed or printed no
// such header.
QString csvRowUnder(const QString &uri, const QStringList &statements, const QString &header)
{
    QString output;
    const int exitCode = host_app_tests::runProgram(QStringLiteral("korva-sql"), QStringList{"--db", uri, "--csv"} + statements,
                                                    &output);
    EXPECT_EQ(exitCode, 0) << output.toStdString();
    const QStringList lines = output.split('\n');
    const int at = int(lines.indexOf(header));
    EXPECT_GE(at, 0) << output.toStdString();
    return at >= 0 && at + 1 < lines.size() ? lines[at + 1] : QString();
}

// korva-sql opens a server database named by its URI and runs the host's Oracle statements there; building
// a plant stays the embedded database's.
TEST(KorvaSqlOnTheServer, AnswersOracleStatementsAndRefusesToCreateAPlant)
{
    ServerDatabase server;
    EXPECT_EQ(csvRowUnder(server.uri(), {"select decode(null,null,'a','b') x, nvl(null,5) y, 'k' || null z from dual"},
                          "x,y,z"),
              "a,5,k");

    QString output;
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
    EXPECT_EQ(csvRowUnder(server.uri(),
                          {"BEGIN KORVA.PKG_KORVA.SET_EMPRESA(2); END;",
                           "insert into korva.clausula_in (chave, numero) values (5, 42)",
                           "select count(*) n, max(numero) m from korva.clausula_in where chave = 5"},
                          "n,m"),
              "1,42");
}

} // namespace

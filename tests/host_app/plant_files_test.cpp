// A database is the pair of files plant.db and plant.autonomous.db. A user who deletes plant.db to start
// afresh leaves the companion behind; creating the plant again must not reuse it.

#include "ProjectPrograms.h"
#include "db/sqlite/SqliteConnection.h"
#include "host/standin/database/StandinDatabase.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using host_app_tests::runProgram;


TEST(PlantFiles, CreatingAPlantOverALeftoverCompanionStartsItAfresh)
{
    testing_support::TempDir folder;
    const QString plant = folder.file("plant.db");
    const QString companion = folder.file("plant.autonomous.db");
    const QList<QPair<QString, QStringList>> creators = {
        {"korva-sql", {"--db", plant, "--create", "--size", "small"}},
        {"korva-host", {"--db", plant, "--size", "small", "--simulate-counts", "list"}},
    };
    QString output;
    ASSERT_EQ(runProgram("korva-sql", {"--db", plant, "--create", "--size", "small"}, &output), 0) << output.toStdString();
    for (const auto &[program, arguments] : creators) {
        SCOPED_TRACE(program.toStdString());
        // The companion of the deleted plant holds a console row the new plant does not have.
        {
            auto connection = db::SqliteConnection::open(plant);
            connection->executeAutonomous("INSERT INTO \"korva_mat.integracao_api\" (ID_INTEGRACAO_API, NOME) VALUES (77, 'Antiga')");
        }
        ASSERT_TRUE(QFile::remove(plant));
        ASSERT_TRUE(QFile::exists(companion));
        ASSERT_EQ(runProgram(program, arguments, &output), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("Removed " + companion + ", left by a deleted database.")) << output.toStdString();
        auto connection = db::SqliteConnection::open(plant);
        connection->setHostNames(standin::hostNames());
        EXPECT_EQ(connection->scalar("select count(*) from korva_mat.integracao_api").toInt(), 1);
        EXPECT_EQ(connection->scalar("select count(*) from korva_mat.integracao_api where id_integracao_api = 77").toInt(), 0);
    }
}

} // namespace

// Under the usual umask 022, what holds passwords stays its owner's: the plug-in's settings file and folder,
// and the embedded plant's files; a settings file another program left open to others is narrowed when the
// plug-in reads its password. Exports follow the user's umask.
#include "db/sqlite/SqliteConnection.h"
#include "host/app/PluginRolePassword.h"
#include "host/standin/database/StandinDatabase.h"
#include "session/SessionRole.h"
#include "support/PlantDatabase.h"
#include "support/TempDir.h"

#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The mode bits of a file or folder, as ls shows them in octal.
int modeOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 0777);
}

class PrivateFiles : public ::testing::Test {
protected:
    void SetUp() override { previousMask = ::umask(022); }
    void TearDown() override { ::umask(previousMask); }

    static QString settingsFile() { return QSettings("Korva", "korva-inventario").fileName(); }

    mode_t previousMask = 0;
};

TEST_F(PrivateFiles, TheSettingsThatHoldTheRolePasswordAreTheOwnersAlone)
{
    QSettings("Korva", "korva-inventario").remove("session/rolePassword");
    testing_support::PlantDatabase plant;
    auto connection = plant.open();
    korvahost::provideRolePassword(*connection);
    ASSERT_TRUE(QSettings("Korva", "korva-inventario").contains("session/rolePassword"));
    EXPECT_EQ(modeOf(settingsFile()), 0600);
    EXPECT_EQ(modeOf(QFileInfo(settingsFile()).absolutePath()), 0700);

    // Left wider by another program: the plug-in narrows both when it reads the password.
    ASSERT_EQ(::chmod(QFile::encodeName(settingsFile()).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(settingsFile()).absolutePath()).constData(), 0755), 0);
    EXPECT_NO_THROW(session::enableSessionRole(*connection));
    EXPECT_EQ(modeOf(settingsFile()), 0600);
    EXPECT_EQ(modeOf(QFileInfo(settingsFile()).absolutePath()), 0700);
}

TEST_F(PrivateFiles, ANewEmbeddedPlantsFilesAreTheOwnersAlone)
{
    testing_support::TempDir folder;
    const int folderMode = modeOf(folder.file({}));
    const QString path = folder.file("plant.db");
    standin::createDatabase(path);
    for (const QString &file : {path, db::SqliteConnection::autonomousPathFor(path)})
        EXPECT_EQ(modeOf(file), 0600) << file.toStdString();
    // The folder the user chose is left as it was.
    EXPECT_EQ(modeOf(folder.file({})), folderMode);
}

} // namespace

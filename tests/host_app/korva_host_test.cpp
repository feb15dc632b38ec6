#include "support/PlantDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

const QString kBin = QStringLiteral(KORVA_BIN_DIR);

TEST(PluginExports, TheThreeEntryPointsAndNothingElseOfTheLibraryAreExported)
{
    void *handle = dlopen(QDir(kBin).filePath("libkorva_inventario.so").toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    for (const char *name : {"DBSync", "Ex_F_Inventario", "LibExit"})
        EXPECT_NE(dlsym(handle, name), nullptr) << name;
    EXPECT_EQ(dlsym(handle, "_ZN7library18LibraryApplication8instanceEv"), nullptr);
    reinterpret_cast<void (*)()>(dlsym(handle, "LibExit"))();
    dlclose(handle);
}

TEST(KorvaHost, LoadsThePluginOpensItsWindowAndExitsCleanly)
{
    testing_support::PlantDatabase plant;
    testing_support::TempDir pictures;
    QProcess host;
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(QDir(kBin).filePath("korva-host"),
               {"--db", plant.path(), "--png", pictures.file("shots"), "--language", "3"});
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString output = QString::fromUtf8(host.readAll());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pictures.file("shots/F_Inventario.png"))) << output.toStdString();
}

TEST(KorvaHost, ReportsAMissingPlugin)
{
    testing_support::PlantDatabase plant;
    QProcess host;
    host.start(QDir(kBin).filePath("korva-host"), {"--db", plant.path(), "--library", "/nonexistent/lib.so", "--png", "x"});
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(host.readAllStandardError()).contains("Cannot load /nonexistent/lib.so"));
}

} // namespace

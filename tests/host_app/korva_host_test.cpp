#include "db/sqlite/SqliteConnection.h"
#include "host/app/PluginRolePassword.h"
#include "host/standin/database/StandinDatabase.h"
#include "support/IsolatedSettings.h"
#include "support/PlantDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

const QString kBin = QStringLiteral(KORVA_BIN_DIR);

TEST(PluginExports, TheThreeEntryPointsAndNothingElseOfTheLibraryAreExported)
{
    // RTLD_NOW resolves the symbols while loading, so an unresolved function fails here with a
    // dlerror() text and not later at its first call. RTLD_LOCAL keeps the library's symbols out
    // of the global lookup.
    void *handle = dlopen(QDir(kBin).filePath("libkorva_inventario.so").toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    for (const char *name : {"DBSync", "Ex_F_Inventario", "LibExit"})
        EXPECT_NE(dlsym(handle, name), nullptr) << name;
    // This is the mangled name of library::LibraryApplication::instance(), picked as a sample of
    // the internal C++ symbols that must stay hidden.
    EXPECT_EQ(dlsym(handle, "_ZN7library18LibraryApplication8instanceEv"), nullptr);
    // LibExit runs while the library is still mapped; after dlclose the pointer would no longer be
    // valid.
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
    // The small plant's started barcode inventory, in the count-closing window its detail window opens.
    EXPECT_TRUE(QFileInfo::exists(pictures.file("shots/F_FechamentoContagemInventario.png"))) << output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pictures.file("shots/F_FechamentoInventarioProduto.png"))) << output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pictures.file("shots/F_FechamentoInventarioProduto-colunas.png"))) << output.toStdString();
}

// On a machine without a display: the help and the version print and exit 0; opening the windows says in
// one line what is missing instead of aborting.
TEST(KorvaHost, RunsWithoutADisplayWhereNoWindowIsShown)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        const char *printed;
    };
    testing_support::TempDir home;
    const QList<Case> cases = {{{"--help"}, 0, "Usage:"},
                               {{"--version"}, 0, "korva-host 1."},
                               {{"--db", home.file("plant.db")}, 1, "the windows need a display"}};
    for (const Case &c : cases) {
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        host.setProcessEnvironment(environment);
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(QDir(kBin).filePath("korva-host"), c.arguments);
        ASSERT_TRUE(host.waitForFinished(60000));
        const QString output = QString::fromUtf8(host.readAll());
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(host.exitCode(), c.exitCode) << output.toStdString();
        EXPECT_TRUE(output.contains(QLatin1String(c.printed))) << output.toStdString();
        EXPECT_EQ(output.count(QLatin1Char('\n')) <= 1, c.exitCode != 0) << output.toStdString();
    }
}

TEST(KorvaHost, ReportsAMissingPlugin)
{
    testing_support::PlantDatabase plant;
    QProcess host;
    host.start(QDir(kBin).filePath("korva-host"), {"--db", plant.path(), "--library", "/nonexistent/lib.so", "--png", "x"});
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitCode(), 1);
    // The channels are not merged in this test, because the message must arrive on standard error.
    EXPECT_TRUE(QString::fromUtf8(host.readAllStandardError()).contains("Cannot load /nonexistent/lib.so"));
}

// korva-host gives the plug-in the role password its database records, unless the plug-in has one set.
TEST(KorvaHost, ConfiguresTheStandinRolePasswordUnlessThePluginHasOne)
{
    testing_support::PlantDatabase plant;
    auto connection = plant.open();
    // The invalid QVariant stands for a setting that is absent, and then the password recorded in
    // the database is written. A configured "minha" must survive unchanged.
    const QList<QPair<QVariant, QString>> cases = {{QVariant(), "korva"}, {"minha", "minha"}, {"", ""}};
    for (const auto &[configured, expected] : cases) {
        const testing_support::PluginSetting setting("session/rolePassword", configured);
        korvahost::provideRolePassword(*connection);
        EXPECT_EQ(QSettings("Korva", "korva-inventario").value("session/rolePassword").toString(), expected)
            << configured.toString().toStdString();
    }
}

// The command a demo user runs to record a collector round: the list names the started inventories, a
// simulation writes counts for one of them, and a pending one is refused without writing anything.
TEST(KorvaHost, SimulatesCountsFromTheCommandLine)
{
    testing_support::PlantDatabase plant;
    const auto run = [&](const QStringList &arguments, QString *output) {
        QProcess host;
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(QDir(kBin).filePath("korva-host"), QStringList{"--db", plant.path()} + arguments);
        EXPECT_TRUE(host.waitForFinished(60000));
        *output = QString::fromUtf8(host.readAll());
        return host.exitCode();
    };
    const auto counts = [&] {
        auto connection = db::SqliteConnection::open(plant.path());
        connection->setHostNames(standin::hostNames());
        return connection->scalar("select count(*) from korva_pcp.inventario_contagem ic"
                                  " join korva_pcp.inventario_produto ip on ip.id_inventario_produto = ic.id_inventario_produto"
                                  " where ip.id_inventario = 8").toInt();
    };
    QString output;
    // The started inventories of the small plant, by id, and the whole row of inventory 8.
    EXPECT_EQ(run({"--simulate-counts", "list"}, &output), 0) << output.toStdString();
    QStringList ids;
    auto rows = QRegularExpression("^ +(\\d+)  ", QRegularExpression::MultilineOption).globalMatch(output);
    while (rows.hasNext())
        ids << rows.next().captured(1);
    EXPECT_EQ(ids, QStringList({"8", "9", "11", "12"})) << output.toStdString();
    EXPECT_TRUE(output.contains(QRegularExpression("^ +8  1 - CÂMARA FRIA CENTRAL +CONTAGEM +products +1 of 3 +0 +4$",
                                                   QRegularExpression::MultilineOption)))
        << output.toStdString();
    const int before = counts();
    EXPECT_EQ(run({"--simulate-counts", "8", "--missing-share", "0"}, &output), 0) << output.toStdString();
    EXPECT_GT(counts(), before) << output.toStdString();
    const int after = counts();
    EXPECT_EQ(run({"--simulate-counts", "10"}, &output), 1) << output.toStdString();
    EXPECT_EQ(counts(), after);
}

} // namespace

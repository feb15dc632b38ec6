/*
 * Follows the library through its life inside a host: taking over the host's session, opening
 * inventory windows, connecting by itself, and switching languages. Session rows written by a test
 * are turned into database parameters by synchronise(), which also picks the active language and
 * uses the rows up, so they must be written anew before each synchronisation that needs them. The
 * window tests replace the local clock to reach both sides of the tolerance. The tests of the
 * library's own connection skip the synchronisation and let the first query connect.
 */
#include "db/DbError.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "host/standin/database/StandinDatabase.h"
#include "host/standin/database/StandinOpener.h"
#include "session/DataModuleLibrary.h"
#include "session/ErrorWindow.h"
#include "session/GridLocalizer.h"
#include "support/IsolatedSettings.h"
#include "support/LibraryFixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QFile>
#include <QWidget>

namespace {

// Reads the lines the last synchronisation left on the database, in their order.
QStringList parameters() { return library::LibraryApplication::instance().dataModule()->Database1().params(); }

int activeLanguage()
{
    return library::LibraryApplication::instance().dataModule()->siLangDispatcher_Main().activeLanguage();
}

using Synchronisation = LibraryFixture;

TEST_F(Synchronisation, SessionRowsBecomeParameterLinesInRowOrderAndAreConsumed)
{
    // Every "*BDE*" mark is removed from the name, also one in the middle: "*BDE*SERVER*BDE* NAME"
    // becomes "SERVER NAME". The value has equals signs of its own, so reading it back must split
    // at the first one only.
    writeSessionRows({{"*BDE*USER NAME", "abc"}, {"*BDE*LANGUAGE", "2"}, {"*BDE*SERVER*BDE* NAME", "x=y=z"}});
    synchronise();
    EXPECT_EQ(parameters(), QStringList({"USER NAME=abc", "LANGUAGE=2", "SERVER NAME=x=y=z"}));
    EXPECT_EQ(app().dataModule()->Database1().paramValue("SERVER NAME"), "x=y=z");
    EXPECT_EQ(activeLanguage(), 2);
    // The rows are deleted once read, so a later synchronisation cannot pick up old values.
    EXPECT_EQ(scalar("select count(*) from korva.korva_session").toInt(), 0);
}

TEST_F(Synchronisation, SecondSyncReplacesTheParametersEntirely)
{
    writeSessionRows({{"*BDE*USER NAME", "abc"}, {"*BDE*LANGUAGE", "3"}});
    synchronise();
    writeSessionRows({{"*BDE*DEFAULT COMPANY", "7"}});
    synchronise();
    // Nothing is merged: user name and language of the first round are gone, and without a
    // language line the language falls back from 3 to 1.
    EXPECT_EQ(parameters(), QStringList({"DEFAULT COMPANY=7"}));
    EXPECT_EQ(activeLanguage(), 1);
}

TEST_F(Synchronisation, LanguageFallsBackToPortuguese)
{
    // Text that is no number, an empty value and a number outside the known languages all lead to
    // 1.
    const QList<QPair<QString, int>> cases = {{"3", 3}, {"abc", 1}, {"", 1}, {"9", 1}};
    for (const auto &[value, expected] : cases) {
        writeSessionRows({{"*BDE*LANGUAGE", value}});
        synchronise();
        EXPECT_EQ(activeLanguage(), expected) << value.toStdString();
    }
    // The rows of the last turn were used up, so this round starts from an empty table.
    synchronise(); // no rows at all
    EXPECT_TRUE(parameters().isEmpty());
    EXPECT_EQ(activeLanguage(), 1);
}

TEST_F(Synchronisation, ConnectionStillWorksWithoutSessionRows)
{
    synchronise();
    EXPECT_TRUE(parameters().isEmpty()) << parameters().join(" | ").toStdString();
    EXPECT_EQ(activeLanguage(), 1);
    // The plug-in's own queries run on the host's connection and read the plant.
    db::Query inventories(QStringLiteral("Data_Base"), {QStringLiteral("select count(*) n from korva_pcp.inventario")});
    inventories.open();
    EXPECT_EQ(inventories.fieldByName(QStringLiteral("N")).asInteger(),
              scalar("select count(*) from korva_pcp.inventario").toInt());
    EXPECT_GT(inventories.fieldByName(QStringLiteral("N")).asInteger(), 0);
}

TEST_F(Synchronisation, HandleOfAnotherSessionIsRefused)
{
    db::Session other(QStringLiteral("Other"));
    // The handle opens the same database file as the fixture, so only its session can be the
    // reason for the refusal.
    auto foreign = standin::open(plant.path(), other);
    try {
        app().synchronise(foreign.get());
        FAIL() << "the foreign handle was adopted";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), "Database handle owned by a different session");
    }
}

TEST(ClockTolerance, ThreeHoursEitherWayIsTheClosedLimit)
{
    const QDateTime server(QDate(2026, 12, 15), QTime(12, 0));
    // The limit itself is accepted: 10800 seconds pass and 10801 do not, whether the local clock
    // is ahead or behind.
    const QList<QPair<qint64, bool>> offsets = {
        {0, true}, {3 * 3600, true}, {-3 * 3600, true}, {3 * 3600 + 1, false}, {-3 * 3600 - 1, false}};
    for (const auto &[seconds, accepted] : offsets)
        EXPECT_EQ(library::clockWithinTolerance(server.addSecs(seconds), server), accepted) << seconds;
}

using InventoryWindow = LibraryFixture;

TEST_F(InventoryWindow, ModalWindowOpensWithinToleranceAndIsFreedAfterwards)
{
    synchronise();
    const QDateTime server = connection->scalar("select sysdate from dual").toDateTime();
    // The local clock is frozen 10795 seconds ahead. Server time that passes before the check only
    // narrows the gap, so the window stays allowed.
    app().setLocalClock([server] { return server.addSecs(3 * 3600 - 5); });
    QString shown;
    messages.onModal([&](QDialog &dialog) {
        shown = dialog.objectName();
        // The window is registered before its modal loop starts, so code running inside can
        // already find it.
        EXPECT_EQ(app().newestInventoryWindow(), &dialog);
        return 0;
    });
    app().openInventoryWindow(true);
    EXPECT_EQ(shown, "F_Inventario");
    // The pointer must be cleared once the modal window is freed, or it would dangle.
    EXPECT_EQ(app().newestInventoryWindow(), nullptr);
}

TEST_F(InventoryWindow, ModalWindowIsRefusedWhenTheClockIsTooFar)
{
    synchronise();
    const QDateTime server = connection->scalar("select sysdate from dual").toDateTime();
    // Frozen behind the server by a minute more than three hours, so passing time only widens the
    // gap and the refusal does not depend on speed.
    app().setLocalClock([server] { return server.addSecs(-(3 * 3600 + 60)); });
    app().openInventoryWindow(true);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "Data/hora do servidor é muito diferente do computador local.");
    EXPECT_EQ(messages.shown()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(app().newestInventoryWindow(), nullptr);
}

TEST_F(InventoryWindow, NonModalWindowsSkipTheClockCheckAndTheNewestIsKept)
{
    synchronise();
    // A clock decades off would stop a modal window, so two windows opening without a message show
    // that this path does not check it.
    app().setLocalClock([] { return QDateTime(QDate(1990, 1, 1), QTime(0, 0)); });
    app().openInventoryWindow(false);
    QWidget *first = app().newestInventoryWindow();
    app().openInventoryWindow(false);
    QWidget *second = app().newestInventoryWindow();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Opening the second window leaves the first one open. Only the pointer to the newest moves
    // on.
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The companies of the list's filter cannot be read: the error reaches the error window instead of the
// host, and the list window is still created and shown.
TEST_F(InventoryWindow, FailingCreationReachesTheErrorWindowAndTheWindowIsStillCreated)
{
    synchronise();
    // Renaming the table makes the query for the companies fail while the rest of the database
    // goes on working.
    connection->executeNative("ALTER TABLE \"korva_fis.empresa\" RENAME TO empresa_ausente");
    QStringList errors;
    messages.onModal([&](QDialog &dialog) {
        // Only the error window is recorded. Its technical message is read while it is open and
        // names the missing table.
        if (dialog.objectName() == "F_Erro")
            errors << app().errorWindow()->sMensagemTecnica();
        return 0;
    });
    EXPECT_NO_THROW(app().openInventoryWindow(false));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors[0].contains("korva_fis.empresa", Qt::CaseInsensitive)) << errors[0].toStdString();
    ASSERT_NE(app().newestInventoryWindow(), nullptr);
    EXPECT_TRUE(app().newestInventoryWindow()->isVisible());
}

} // namespace

namespace {

// Before the host hands over its connection, "Data_Base" connects with its own parameters.
class OwnConnection : public LibraryFixture {
protected:
    // Unlike the other fixtures this one does not synchronise, because an adopted handle would
    // keep the library from connecting itself. The opener has to be installed before the first
    // query.
    void SetUp() override
    {
        LibraryFixture::SetUp();
        standin::installConnectionOpener();
    }
    db::Database &database() { return app().dataModule()->Database1(); }
    // Closing comes first so that the next query connects again with the new parameters. Nothing
    // connects here yet.
    void useParameters(const QString &company)
    {
        database().close();
        database().setParams({"SERVER NAME=" + plant.path(), "USER NAME=korva", "DEFAULT COMPANY=" + company});
    }
    // The message of the connecting query's failure; empty when it connected.
    QString connectingFailure()
    {
        useParameters("1");
        try {
            // Called only because a query opens the connection; its result does not matter.
            korva::RetornaEmpresa();
        } catch (const db::DbError &error) {
            return error.message();
        }
        return {};
    }
};

TEST_F(OwnConnection, ConnectingSetsRoleNlsAndTheDefaultCompany)
{
    // A company that is empty or not a number falls back to 1, so connecting does not fail over a
    // bad parameter.
    const QList<QPair<QString, int>> cases = {{"2", 2}, {"", 1}, {"abc", 1}};
    for (const auto &[company, expected] : cases) {
        useParameters(company);
        EXPECT_EQ(korva::RetornaEmpresa(), expected) << company.toStdString();
        EXPECT_EQ(korva::RetornaUsuario(), "KORVA");
        // The role belongs to the session, so it must be set again on each new connection. This
        // check runs after every reconnect.
        EXPECT_EQ(database().connection().sessionValue("korva.role").toString(), "KORVA_USER");
    }
}

// What the user sees when the role password is missing or wrong: where to set it, never the password.
TEST_F(OwnConnection, MissingOrWrongRolePasswordNamesTheSetting)
{
    // An empty password counts as not configured and any other wrong one as refused. The last
    // value contains quotes, so it must be treated as one password and be refused like the plain
    // wrong one.
    const QList<QPair<QVariant, QString>> cases = {
        {QString(), "Senha do papel KORVA_USER não configurada"},
        {"errada", "Senha do papel KORVA_USER recusada pelo banco de dados"},
        {"korva\" OR \"1", "Senha do papel KORVA_USER recusada pelo banco de dados"}};
    for (const auto &[value, expected] : cases) {
        // The setting lasts for one turn of the loop only, and the object must outlive the
        // connection attempt below it.
        const testing_support::PluginSetting setting("session/rolePassword", value);
        const QString message = connectingFailure();
        EXPECT_TRUE(message.startsWith(expected)) << message.toStdString();
        EXPECT_TRUE(message.contains("\"session/rolePassword\" de Korva/korva-inventario")) << message.toStdString();
        // An empty value is left out because every text contains the empty string.
        EXPECT_TRUE(value.toString().isEmpty() || !message.contains(value.toString())) << message.toStdString();
    }
    // With the overriding settings gone the same parameters connect, so the failures above came
    // from the password alone.
    EXPECT_EQ(connectingFailure(), "");
}

} // namespace

namespace {

using Languages = LibraryFixture;

TEST_F(Languages, EnglishRetranslatesTheLibraryWindowsAndPortugueseRestoresThem)
{
    writeSessionRows({{"*BDE*LANGUAGE", "3"}});
    synchronise();
    // Not modal, so the window stays open and has to change its title in place when the language
    // changes.
    app().openInventoryWindow(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(app().errorWindow()->windowTitle(), "Message");
    EXPECT_EQ(app().newestInventoryWindow()->windowTitle(), "Inventory");
    writeSessionRows({{"*BDE*LANGUAGE", "2"}});
    synchronise();
    QCoreApplication::processEvents(); // Qt posts LanguageChange to top-level windows
    EXPECT_EQ(app().newestInventoryWindow()->windowTitle(), "Inventario");
    // The Spanish rows are used up, so this synchronisation finds none and falls back to
    // Portuguese.
    synchronise();
    QCoreApplication::processEvents();
    EXPECT_EQ(app().errorWindow()->windowTitle(), "Mensagem");
    EXPECT_EQ(app().newestInventoryWindow()->windowTitle(), "Inventário");
}

// Qt's own texts follow the library's language, Portuguese included: the buttons of a message box, from
// the catalogues Debian installs with Qt.
TEST_F(Languages, QtsOwnTextsFollowTheLanguage)
{
    // Portuguese comes first and again after English, so the test also fails if the catalogue of
    // the previous language stays installed.
    const QList<std::pair<const char *, const char *>> cases = {{"1", "&Sim"}, {"2", "&Sí"}, {"3", "&Yes"}, {"1", "&Sim"}};
    for (const auto &[language, yes] : cases) {
        writeSessionRows({{"*BDE*LANGUAGE", language}});
        synchronise();
        // A new box in each turn takes its button texts from the language just set, so no events
        // need processing first.
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(yes)) << language;
    }
}

TEST_F(Languages, GridTextsComeFromTheTranslationFileBesideTheHost)
{
    testing_support::TempDir folder;
    // The file name must match the one the library looks for in its translation folder.
    QFile file(folder.file("traducaodevexpress.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Portuguese]\nGridNoDataInfo=<Nenhum registro>\n[Spanish]\nGridNoDataInfo=<Sin registros>\n");
    file.close();
    // The file is read while loading, so the library is released, the folder set and the library
    // loaded again, in this order.
    app().release();
    session::TDataModule_Library::setTranslationFolder(folder.file(""));
    app().load();
    // The folder is a static setting that outlives this test, so it is reset once the load has
    // used it.
    session::TDataModule_Library::setTranslationFolder({});
    EXPECT_EQ(session::GridLocalizer::instance().text("GridNoDataInfo", "none"), "<Sin registros>");
}

} // namespace

/*
 * Drives the error window from a raw database error to what the user reads, and the list of
 * accounting inconsistencies that takes its place for accounting errors. A raw text enters through
 * ui::guarded or Translate, is made readable with the database's help where possible, and is kept
 * unchanged as the technical message. Windows are modal, so a handler must be set before the call
 * that opens one; it inspects the dialog and closes it. Accounting errors are first recorded in a
 * table, then listed, then cleared from it.
 */
#include "accounting/AccountingInconsistencyWindow.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "framework/ui/ErrorGuard.h"
#include "session/DataModuleLibrary.h"
#include "session/ErrorWindow.h"
#include "support/LibraryFixture.h"

#include <QLabel>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>

namespace {

// Gives the tests a synchronised library, the window under test and helpers that feed the
// accounting path or capture the memo text.
class ErrorWindow : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        synchronise();
    }
    session::TF_Erro &window() { return *app().errorWindow(); }
    // Writes the source row that Translate later records as an inconsistency. The count below
    // reads a different table, so it does not change through this insert alone.
    void addInconsistency()
    {
        connection->execute("insert into korva_fis.erro_contabilizacao_online (usuario, codigo_empresa, data, chave, "
                            "especie, documento, descricao_erro) values ('KORVA', 1, sysdate, 10, 'NF', '123', 'Conta')");
    }
    int inconsistencies() { return scalar("select count(*) from korva_fis.inconsistencia_contabilizacao").toInt(); }
    // The next message window shown is closed and its memo kept in shownMessages.
    void recordNextMessage()
    {
        messages.onModal([this](QDialog &dialog) {
            shownMessages << dialog.findChild<QPlainTextEdit *>("Memo1")->toPlainText();
            return 0;
        });
    }
    QStringList shownMessages;
};

// Readable texts of the stand-in's message table: a code it knows, and the prefixes it drops otherwise.
TEST_F(ErrorWindow, UnhandledErrorShowsTheReadableMessageAndKeepsTheRawOne)
{
    // The first code has its whole text replaced. The second keeps its own text but loses the
    // "ORA-20001: " prefix and the "ORA-06512" line after it.
    const QList<QPair<QString, QString>> cases = {
        {"ORA-00001: unique constraint (KORVA_PCP.PK_INVENTARIO) violated", "Registro já cadastrado no sistema."},
        {"ORA-20001: Inventário já finalizado\nORA-06512: at line 3", "Inventário já finalizado"}};
    for (const auto &[raw, readable] : cases) {
        recordNextMessage();
        // The throw runs inside the guard, so the test covers the path from an escaping exception
        // to the window, not just Translate.
        ui::guarded([&] { throw db::DbError(raw); });
        // Without this stop, last() would be called on an empty list when no window had opened.
        ASSERT_FALSE(shownMessages.isEmpty());
        EXPECT_EQ(shownMessages.last(), readable);
        EXPECT_EQ(window().sMensagemTecnica(), raw);
    }
}

TEST_F(ErrorWindow, AbortEndsSilently)
{
    // Abort is the exception for a deliberate stop, so the guard swallows it without opening a
    // window.
    ui::guarded([] { throw db::Abort(); });
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ErrorWindow, CopyPutsShownAndTechnicalMessagesOnTheClipboard)
{
    messages.onModal([](QDialog &) { return 0; });
    window().Translate(QStringLiteral("raw text"));
    // The memo is changed after Translate on purpose: the copy takes what the memo holds now,
    // while the technical part still comes from the raw text.
    window().Memo1()->setPlainText(QStringLiteral("first line\nsecond line"));
    window().Copiarinformaestcnicas1Click();
    // Line feeds in the memo become CR LF on the clipboard, and two blank lines separate the two
    // blocks.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "****** Mensagem Exibida ******\r\nfirst line\r\nsecond line\r\n\r\n\r\n"
              "****** Mensagem Técnica ******\r\nraw text\r\n");
}

TEST_F(ErrorWindow, RawMessageIsShownWhenTheDatabaseCannotTranslateIt)
{
    // With neither a handle nor parameters the database cannot be reached, so the translation
    // fails and the raw text appears with its ORA prefix.
    app().dataModule()->Database1().setHandle(nullptr);
    app().dataModule()->Database1().setParams({});
    recordNextMessage();
    window().Translate(QStringLiteral("ORA-00600: internal error code"));
    EXPECT_EQ(shownMessages, QStringList{"ORA-00600: internal error code"});
}

// A session the server dropped reads the same in every window, without asking the database.
TEST_F(ErrorWindow, ALostServerSessionIsSaidWithoutTheDatabase)
{
    // The connection is taken away as in the test above, so the fixed sentence can only come from
    // the library itself.
    app().dataModule()->Database1().setHandle(nullptr);
    app().dataModule()->Database1().setParams({});
    for (const char *raw : {"ORA-03113: end-of-file on communication channel (server closed the connection)",
                            "ORA-03114: not connected to the server (could not connect)"}) {
        // Emptied in each turn so that the comparison sees only the message of the current code.
        shownMessages.clear();
        recordNextMessage();
        window().Translate(QLatin1String(raw));
        EXPECT_EQ(shownMessages, QStringList{"A conexão com o servidor de banco de dados foi perdida e nada desta "
                                             "operação foi gravado. O próximo comando conecta de novo."})
            << raw;
    }
}

TEST_F(ErrorWindow, AccountingErrorListsInconsistenciesAndEmptiesTheTable)
{
    addInconsistency();
    int listed = -1;
    // The list callback counts the rows while it runs: one at that moment, none once Translate
    // returns. The clearing must therefore come after the list, or the user would see an empty
    // one.
    window().setInconsistencyList([&] { listed = inconsistencies(); });
    window().Translate(QStringLiteral("ORA-20999: CTB_ONLINE falha na contabilização"));
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(inconsistencies(), 0);
    // The list replaces the ordinary message, so no error window opens beside it.
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Nothing leaves the error handler when the accounting path fails: the table is emptied all the same, and
// the accounting error itself is shown so that the user still learns that the action failed.
TEST_F(ErrorWindow, FailingAccountingPathEmptiesTheTableAndShowsTheError)
{
    const QString raw = QStringLiteral("ORA-20999: CTB_ONLINE falha na contabilização");
    const auto renameRecordedErrors = [this] {
        connection->executeAutonomous("ALTER TABLE \"korva_fis.erro_contabilizacao_online\" RENAME TO fora");
    };
    // The order of the cases matters. The second one renames the source table for good, so it must
    // come last: addInconsistency() could not insert into it afterwards, and the block after the
    // loop relies on its absence.
    const QList<QPair<const char *, std::function<void()>>> failures = {
        {"the list fails", [] { throw db::DbError(QStringLiteral("list failed")); }},
        {"the list fails and so does the package's clearing",
         [&] {
             renameRecordedErrors();
             // Not a db::DbError, so the window must also cope with other exceptions from the
             // list.
             throw std::runtime_error("list failed");
         }},
    };
    for (const auto &[name, list] : failures) {
        SCOPED_TRACE(name);
        // Inserted before Translate runs, since the second case renames this table from inside the
        // list callback.
        addInconsistency();
        window().setInconsistencyList(list);
        shownMessages.clear();
        recordNextMessage();
        EXPECT_NO_THROW(window().Translate(raw));
        EXPECT_EQ(inconsistencies(), 0);
        // The accounting text comes through, not "list failed": the failure of the list must not
        // hide the error that started it.
        EXPECT_EQ(shownMessages, QStringList{"CTB_ONLINE falha na contabilização"});
        EXPECT_EQ(window().sMensagemTecnica(), raw);
    }
    // Recording fails too (its source table is gone): still nothing leaves and the error is shown.
    bool listShown = false;
    window().setInconsistencyList([&] { listShown = true; });
    shownMessages.clear();
    recordNextMessage();
    EXPECT_NO_THROW(window().Translate(raw));
    // Without recorded rows the path ends before the list is opened.
    EXPECT_FALSE(listShown);
    EXPECT_EQ(shownMessages, QStringList{"CTB_ONLINE falha na contabilização"});
}

TEST_F(ErrorWindow, LowerCaseMarkerIsAnOrdinaryError)
{
    bool listShown = false;
    window().setInconsistencyList([&] { listShown = true; });
    bool modal = false;
    messages.onModal([&](QDialog &) {
        modal = true;
        return 0;
    });
    // The marker is compared with case, so this text goes to the message window and the accounting
    // list stays closed.
    window().Translate(QStringLiteral("ctb_online"));
    EXPECT_FALSE(listShown);
    EXPECT_TRUE(modal);
}

} // namespace

namespace {

using AccountingInconsistencies = LibraryFixture;

TEST_F(AccountingInconsistencies, ListShowsShortTextCountsRowsAndReportsTheWholeText)
{
    synchronise();
    // 600 characters exceed the 250 the grid shows, so the cut text and the full one can be told
    // apart.
    const QString longText = QString(600, QLatin1Char('x'));
    connection->execute("insert into korva_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, "
                        "documento, descricao_erro) values (1, sysdate, 5, 'NF', '77', :t)",
                        {{"t", longText}});
    connection->execute("insert into korva_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, "
                        "documento, descricao_erro) values (1, sysdate, 6, 'CT', '78', 'curta')");
    // Starts at -1 so that a handler that never ran cannot pass for an empty list.
    int shownRows = -1;
    messages.onModal([&](QDialog &dialog) {
        // The cast relies on showWhenNotEmpty() opening no other dialog in this test.
        auto &window = static_cast<accounting::TF_ProcessarContabilizacaoInconsistencia &>(dialog);
        shownRows = window.Q_Inconsistencia().recordCount();
        // The long text is looked up by its key, so the test does not depend on the order of the
        // rows.
        window.Q_Inconsistencia().locate("CHAVE", {5.0});
        EXPECT_EQ(window.Q_Inconsistencia().fieldByName("DESCRICAO").asString().size(), 250);
        EXPECT_EQ(dialog.findChild<QLabel *>("Footer")->text(), "Total:2");
        const framework::Report &report = window.Relatorio();
        // recNo() counts from one and the report's rows from zero: the first record is row 0. The
        // report gives all 600 characters where the grid stops at 250.
        EXPECT_EQ(report.fieldText(*window.Relatorio().item("DESCRICAO_ERRO"), window.Q_Inconsistencia().recNo() - 1),
                  longText);
        return 0;
    });
    accounting::TF_ProcessarContabilizacaoInconsistencia::showWhenNotEmpty();
    EXPECT_EQ(shownRows, 2);
}

TEST_F(AccountingInconsistencies, EmptyListIsNotShown)
{
    synchronise();
    // With no rows the window is never opened, so callers may call this without counting first.
    accounting::TF_ProcessarContabilizacaoInconsistencia::showWhenNotEmpty();
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace

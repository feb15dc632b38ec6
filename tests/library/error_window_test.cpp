#include "support/LibraryFixture.h"
#include "db/DbError.h"
#include "framework/ErrorGuard.h"
#include "session/DataModuleLibrary.h"
#include "session/ErrorWindow.h"
#include "framework/AccountingInconsistencyWindow.h"
#include "db/Query.h"

#include <QLabel>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>

namespace {

class ErrorWindow : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        synchronise();
    }
    session::TF_Erro &window() { return *app().errorWindow(); }
    QString readable(const QString &raw)
    {
        return connection->scalar("select korva.pkg_erro.mensagem_erro(:1) from dual", {{"1", raw}}).toString();
    }
    void addInconsistency()
    {
        connection->execute("insert into korva_fis.erro_contabilizacao_online (usuario, codigo_empresa, data, chave, "
                            "especie, documento, descricao_erro) values ('KORVA', 1, sysdate, 10, 'NF', '123', 'Conta')");
    }
};

TEST_F(ErrorWindow, UnhandledErrorShowsTheReadableMessageAndKeepsTheRawOne)
{
    const QString raw = QStringLiteral("ORA-00001: unique constraint (KORVA_PCP.PK_INVENTARIO) violated");
    QString memo;
    messages.onModal([&](QDialog &dialog) {
        memo = dialog.findChild<QPlainTextEdit *>("Memo1")->toPlainText();
        return 0;
    });
    ui::guarded([&] { throw db::DbError(raw); });
    EXPECT_EQ(memo, readable(raw));
    EXPECT_FALSE(memo.isEmpty());
    EXPECT_EQ(window().sMensagemTecnica(), raw);
}

TEST_F(ErrorWindow, AbortEndsSilently)
{
    ui::guarded([] { throw db::Abort(); });
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ErrorWindow, CopyPutsShownAndTechnicalMessagesOnTheClipboard)
{
    messages.onModal([](QDialog &) { return 0; });
    window().Translate(QStringLiteral("raw text"));
    window().Memo1()->setPlainText(QStringLiteral("first line\nsecond line"));
    window().Copiarinformaestcnicas1Click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              "****** Mensagem Exibida ******\r\nfirst line\r\nsecond line\r\n\r\n\r\n"
              "****** Mensagem Técnica ******\r\nraw text\r\n");
}

TEST_F(ErrorWindow, RawMessageIsShownWhenTheDatabaseCannotTranslateIt)
{
    app().dataModule()->Database1().setHandle(nullptr);
    app().dataModule()->Database1().setParams({});
    QString memo;
    messages.onModal([&](QDialog &dialog) {
        memo = dialog.findChild<QPlainTextEdit *>("Memo1")->toPlainText();
        return 0;
    });
    window().Translate(QStringLiteral("ORA-03113: end-of-file on communication channel"));
    EXPECT_EQ(memo, "ORA-03113: end-of-file on communication channel");
}

TEST_F(ErrorWindow, AccountingErrorListsInconsistenciesAndEmptiesTheTable)
{
    addInconsistency();
    int listed = -1;
    window().setInconsistencyList(
        [&] { listed = scalar("select count(*) from korva_fis.inconsistencia_contabilizacao").toInt(); });
    window().Translate(QStringLiteral("ORA-20999: CTB_ONLINE falha na contabilização"));
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(scalar("select count(*) from korva_fis.inconsistencia_contabilizacao").toInt(), 0);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ErrorWindow, AccountingTableIsEmptiedEvenWhenTheListFails)
{
    addInconsistency();
    window().setInconsistencyList([] { throw db::DbError(QStringLiteral("list failed")); });
    EXPECT_THROW(window().Translate(QStringLiteral("CTB_ONLINE")), db::DbError);
    EXPECT_EQ(scalar("select count(*) from korva_fis.inconsistencia_contabilizacao").toInt(), 0);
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
    const QString longText = QString(600, QLatin1Char('x'));
    connection->execute("insert into korva_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, "
                        "documento, descricao_erro) values (1, sysdate, 5, 'NF', '77', :t)",
                        {{"t", longText}});
    connection->execute("insert into korva_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, "
                        "documento, descricao_erro) values (1, sysdate, 6, 'CT', '78', 'curta')");
    int shownRows = -1;
    messages.onModal([&](QDialog &dialog) {
        auto &window = static_cast<framework::TF_ProcessarContabilizacaoInconsistencia &>(dialog);
        shownRows = window.Q_Inconsistencia().recordCount();
        window.Q_Inconsistencia().locate("CHAVE", {5.0});
        EXPECT_EQ(window.Q_Inconsistencia().fieldByName("DESCRICAO").asString().size(), 250);
        EXPECT_EQ(dialog.findChild<QLabel *>("Footer")->text(), "Total:2");
        EXPECT_TRUE(window.reportHtml().contains(longText));
        return 0;
    });
    framework::TF_ProcessarContabilizacaoInconsistencia::showWhenNotEmpty();
    EXPECT_EQ(shownRows, 2);
}

TEST_F(AccountingInconsistencies, EmptyListIsNotShown)
{
    synchronise();
    framework::TF_ProcessarContabilizacaoInconsistencia::showWhenNotEmpty();
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace

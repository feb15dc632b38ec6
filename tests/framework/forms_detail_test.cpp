/*
 * Drives a detail dialog opened from a list window and checks what saving, closing and deleting
 * leave behind in the dialog, the list's dataset and the database. The dialog edits the current
 * row of the list's MainTable, so both windows share one dataset and its pending state. Tests of
 * editing hand their dialog steps to whenModal, then click the list button that opens the dialog,
 * and check the outcome once that click returns. Answers to message boxes are queued in messages
 * before the action that asks.
 */
#include "FormsFixture.h"
#include "WarehouseDemo.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "framework/forms/Form.h"
#include "framework/grids/DataGrid.h"

#include <QAction>
#include <QFontMetrics>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Button = QMessageBox::StandardButton;

class DetailWindow : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        list = std::make_unique<demo::WarehouseList>();
        list->show();
        // Borrowed from the list: the pointer is valid only while list lives, and nothing here
        // deletes it.
        detail = list->detail;
    }
    void TearDown() override
    {
        // The windows go before the base fixture is torn down, so they never outlive what
        // FormsFixture set up for them.
        list.reset();
        FormsFixture::TearDown();
    }
    db::Query &table() { return list->MainTable(); }
    void type(const QString &text)
    {
        detail->E_Nome->setFocus();
        // Selecting everything first makes the keystrokes replace the old name; without it they
        // would be added to the text already in the field.
        detail->E_Nome->selectAll();
        QTest::keyClicks(detail->E_Nome, text);
    }
    bool listShows(const QString &name)
    {
        // Searches the rows held by the list's dataset, which can differ from the database until
        // changes are applied, so tests check the two separately.
        return table().locate(QStringLiteral("NOME"), {name});
    }

    std::unique_ptr<demo::WarehouseList> list;
    demo::WarehouseDetail *detail = nullptr;
};

// A window is never narrower than its title needs, in every language its title takes.
TEST(WindowTitle, AWindowIsWideEnoughForItsTitle)
{
    framework::Form window;
    QFont bold = window.font();
    bold.setBold(true);
    for (const QString title : {QStringLiteral("Incluir Endereços no Inventário"),
                                QStringLiteral("Fechamento Contagem por Endereço Almoxarifado e um título ainda maior")}) {
        // The window is reused, so the second, longer title also shows that the minimum width
        // grows when the title changes.
        window.setWindowTitle(title);
        EXPECT_GT(window.minimumWidth(), QFontMetrics(bold).horizontalAdvance(title)) << title.toStdString();
    }
    // A fixed width sets minimum and maximum to 200, so a title set afterwards must not raise the
    // minimum.
    window.setFixedWidth(200);
    window.setWindowTitle(QStringLiteral("Um título que não cabe numa janela de largura fixa"));
    EXPECT_EQ(window.width(), 200) << "a window of a fixed width keeps it";
}

TEST_F(DetailWindow, GravaSavesTheNewRowAndCloses)
{
    const int before = warehouseCount();
    // The steps are registered before B_Novo is clicked, because they have to run while the dialog
    // that the click opens is still up.
    whenModal([&](QDialog &) {
        type(QStringLiteral("CAMARA NOVA"));
        detail->B_Grava()->click();
        EXPECT_FALSE(detail->isVisible());
    });
    list->B_Novo()->click();
    EXPECT_EQ(warehouseCount(), before + 1);
    EXPECT_FALSE(table().updatesPending());
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_TRUE(listShows(QStringLiteral("CAMARA NOVA")));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// With the list grid attached: the grid reacting to the fresh row's removal must not drop the saved row.
TEST_F(DetailWindow, NovoSavesInsertsAFreshRowAndRunsTheShowHandlerAgain)
{
    whenModal([&](QDialog &) {
        type(QStringLiteral("PRIMEIRA"));
        // Read inside the dialog, after its first show has been counted, so the expected extra one
        // comes from B_Novo alone.
        const int shows = detail->showCount;
        detail->B_Novo()->click();
        EXPECT_TRUE(detail->isVisible());
        EXPECT_EQ(detail->showCount, shows + 1);
        EXPECT_EQ(table().state(), db::DatasetState::Insert);
        EXPECT_TRUE(detail->E_Nome->text().isEmpty());
        // The fresh row is still in Insert state here; No lets the dialog close without saving it.
        messages.answer(QMessageBox::No);
        detail->B_Sair()->click();
    });
    list->B_Novo()->click();
    EXPECT_TRUE(listShows(QStringLiteral("PRIMEIRA")));
    // Asks the database itself, where exactly one row shows that the first save was neither lost
    // nor repeated by the second insert.
    EXPECT_EQ(connection->scalar("select count(*) from korva_mat.almoxarifado where nome = 'PRIMEIRA'").toInt(), 1);
    EXPECT_FALSE(table().updatesPending());
}

TEST_F(DetailWindow, AFailingCommitHookRollsBackTheRowsOwnInsertAndKeepsTheRowInEdit)
{
    const int before = warehouseCount();
    // The hook throws for every commit, so the insert has already been attempted when the save
    // fails.
    detail->OnCommit = [](bool) { throw db::DbError(QStringLiteral("ORA-20001: hook failed")); };
    QString error;
    whenModal([&](QDialog &) {
        type(QStringLiteral("NAO GRAVA"));
        // Has to be armed before the click, since the error window appears while B_Grava is being
        // handled.
        expectErrorWindow(&error);
        detail->B_Grava()->click();
        EXPECT_TRUE(detail->isVisible());
        EXPECT_TRUE(table().isEditing());
        EXPECT_EQ(table().fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("NAO GRAVA"));
        // Checked with the dialog still open: the rollback belongs to the failed save and does not
        // wait for the window to close.
        EXPECT_EQ(warehouseCount(), before);
        EXPECT_FALSE(connection->inTransaction());
        // The row is still being edited, so leaving asks again; No discards it and lets the modal
        // click on B_Novo return.
        messages.answer(QMessageBox::No);
        QTest::keyClick(detail->E_Nome, Qt::Key_Escape);
    });
    list->B_Novo()->click();
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(warehouseCount(), before);
    EXPECT_FALSE(listShows(QStringLiteral("NAO GRAVA")));
    EXPECT_FALSE(table().updatesPending());
}

TEST_F(DetailWindow, GravaJoinsAnOpenTransactionAndCommitsIt)
{
    // The transaction is already open when the dialog saves, so B_Grava must join it and also end
    // it by committing.
    connection->startTransaction();
    whenModal([&](QDialog &) {
        type(QStringLiteral("NA TRANSACAO"));
        detail->B_Grava()->click();
    });
    list->B_Novo()->click();
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(connection->scalar("select count(*) from korva_mat.almoxarifado where nome = 'NA TRANSACAO'").toInt(), 1);
}

// One answer to the save question: closes tells whether the dialog goes away, saved whether the
// typed name reaches the database.
struct ClosingCase {
    const char *name;
    Button answer;
    bool closes;
    bool saved;
};

TEST_F(DetailWindow, ClosingAfterAChangeAsksWhetherToSave)
{
    const QList<ClosingCase> cases = {
        {"Yes saves", QMessageBox::Yes, true, true},
        {"No discards", QMessageBox::No, true, false},
        {"Cancel stays", QMessageBox::Cancel, false, false},
    };
    for (const ClosingCase &closing : cases) {
        table().first();
        const int code = table().fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asInteger();
        // Read again for each case because the Yes case changes the row. If the name was A, the
        // first case saves "A X"; when the second case starts on that row, its original is "A X"
        // and it types "A X X".
        const QString original = warehouseName(code).toString();
        const QString typed = original + QStringLiteral(" X");
        // Drops the messages of the previous case, so that first() below is this case's own
        // question.
        messages.clear();
        whenModal([&](QDialog &) {
            type(typed);
            messages.answer(closing.answer);
            QTest::keyClick(detail->E_Nome, Qt::Key_Escape);
            EXPECT_EQ(detail->isVisible(), !closing.closes) << closing.name;
            // After Cancel the dialog stays with the typed text in both field and dataset. It must
            // then be left with No, or the click on B_Altera would not return.
            if (!closing.closes) {
                EXPECT_EQ(detail->E_Nome->text(), typed) << closing.name;
                EXPECT_EQ(table().fieldByName(QStringLiteral("NOME")).asString(), typed) << closing.name;
                messages.answer(QMessageBox::No);
                detail->B_Sair()->click();
            }
        });
        list->B_Altera()->click();
        // Takes the first message, not the only one, because the Cancel case asks a second time
        // when B_Sair is clicked.
        EXPECT_EQ(messages.shownTexts().first(), QStringLiteral("Dados alterados. Deseja gravar o registro?"))
            << closing.name;
        EXPECT_EQ(messages.shown().first().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(warehouseName(code).toString(), closing.saved ? typed : original) << closing.name;
        EXPECT_EQ(table().fieldByName(QStringLiteral("NOME")).asString(), closing.saved ? typed : original)
            << closing.name;
        EXPECT_FALSE(table().isEditing()) << closing.name;
        EXPECT_FALSE(table().updatesPending()) << closing.name;
    }
}

// The given button stands in for the user's reply when ask is false; answered is queued only when
// ask is true, so NoButton marks a case without a question.
struct DeleteCase {
    const char *name;
    bool ask;
    Button given;
    Button answered;
    bool deleted;
};

TEST_F(DetailWindow, ExcluiRegistroDeletesOnlyOnYes)
{
    const QList<DeleteCase> cases = {
        {"not asked, not yes", false, QMessageBox::No, QMessageBox::NoButton, false},
        {"asked, no", true, QMessageBox::No, QMessageBox::No, false},
        {"not asked, yes", false, QMessageBox::Yes, QMessageBox::NoButton, true},
    };
    for (const DeleteCase &deletion : cases) {
        connection->execute(QStringLiteral("insert into korva_mat.almoxarifado values (901, 'APAGAR', 1, 1)"));
        // The row was inserted behind the dataset's back, so the query is reopened to fetch it.
        table().close();
        table().open();
        ASSERT_TRUE(listShows(QStringLiteral("APAGAR")));
        messages.clear();
        if (deletion.ask)
            messages.answer(deletion.answered);
        detail->ExcluiRegistro(table(), deletion.ask, deletion.given);
        EXPECT_EQ(messages.shown().size(), deletion.ask ? 1 : 0) << deletion.name;
        EXPECT_EQ(warehouseName(901).isValid(), !deletion.deleted) << deletion.name;
        EXPECT_EQ(listShows(QStringLiteral("APAGAR")), !deletion.deleted) << deletion.name;
        // Removes row 901 where the case kept it, so the next insert starts without it; after a
        // case that deleted the row this matches nothing.
        connection->execute(QStringLiteral("delete from korva_mat.almoxarifado where codigo_almoxarifado = 901"));
    }
}

TEST_F(DetailWindow, AFailedDeleteRollsBackAndBringsTheRowBack)
{
    connection->execute(QStringLiteral("insert into korva_mat.almoxarifado values (901, 'APAGAR', 1, 1)"));
    table().close();
    table().open();
    ASSERT_TRUE(listShows(QStringLiteral("APAGAR")));
    // The hook receives true for a delete, so only that kind of commit fails here.
    detail->OnCommit = [](bool deleting) {
        if (deleting)
            throw db::DbError(QStringLiteral("ORA-02292: integrity constraint violated"));
    };
    // Called directly instead of through a button, so the exception reaches the test and no error
    // window is involved.
    EXPECT_THROW(detail->ExcluiRegistro(table(), false, QMessageBox::Yes), db::DbError);
    EXPECT_TRUE(warehouseName(901).isValid());
    // The row must be back in the dataset as well as in the database, with no delete left pending.
    EXPECT_TRUE(listShows(QStringLiteral("APAGAR")));
    EXPECT_FALSE(table().updatesPending());
    EXPECT_FALSE(connection->inTransaction());
}

TEST_F(DetailWindow, WithoutTheUpdateRightTheRowIsReadOnlyUntilTheNextNewRow)
{
    // Parented to the dialog's client area, which owns it, so the read-only rule can be checked on
    // a grid inside the dialog.
    auto *items = new framework::DataGrid(detail->clientArea());
    items->setObjectName(QStringLiteral("Grid_Itens"));
    detail->clientArea()->layout()->addWidget(items);
    const auto commands = [&] {
        QList<bool> states;
        for (const char *name : {"B_Novo", "B_Grava", "B_Sair", "Novo1", "Grava1", "Sair1", "Adiciona1"}) {
            QObject *command = detail->findChild<QObject *>(QLatin1String(name));
            // Reading enabled as a property lets one loop cover buttons and menu actions. The
            // results keep the order of the names, so the third and sixth are B_Sair and Sair1.
            states << command->property("enabled").toBool();
        }
        return states;
    };

    // The second argument withholds the update right. Only the two exit commands stay enabled for
    // an existing row.
    setRights(false, true, false);
    const int shows = detail->showCount;
    whenModal([&](QDialog &) {
        EXPECT_EQ(commands(), (QList<bool>{false, false, true, false, false, true, false}));
        EXPECT_TRUE(items->isReadOnly());
        type(QStringLiteral("NAO MUDA"));
        QTest::keyClick(detail->E_Nome, Qt::Key_Escape);
        EXPECT_FALSE(detail->isVisible());
    });
    list->B_Altera()->click();
    // The keystrokes changed nothing, so Escape closes without asking and no answer had to be
    // queued.
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(table().isEditing());
    EXPECT_FALSE(listShows(QStringLiteral("NAO MUDA")));

    setRights(false, false, false);
    whenModal([&](QDialog &) {
        EXPECT_EQ(commands(), (QList<bool>{true, true, true, true, true, true, true}));
        EXPECT_FALSE(items->isReadOnly());
        messages.answer(QMessageBox::No);
        detail->B_Sair()->click();
    });
    list->B_Novo()->click();
    // Two dialogs were opened since shows was read, and each ran the show handler once.
    EXPECT_EQ(detail->showCount, shows + 2);
}

} // namespace

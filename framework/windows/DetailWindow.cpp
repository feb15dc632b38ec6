/*
 * Edits one row of a caller's query in a modal window and saves it in one database transaction.
 * For a new or changed row, the entry operation stores the query in MainTable, puts it into insert
 * or edit state and waits in showModal() until the window closes. The saving commands first run
 * the focused edit's exit handler, then Grava(), which like the delete goes through
 * inTransaction(). FormClose() asks about unsaved changes, and cancelUnsavedRow() afterwards drops
 * a row still being edited. Read-only mode is armed before the window shows and carried out by
 * FormActivate().
 */
#include "DetailWindow.h"

#include "framework/forms/CommandBinding.h"

#include "db/Connection.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/forms/FieldEdit.h"
#include "framework/forms/KeyConventions.h"
#include "framework/grids/DataGrid.h"
#include "framework/search/OrderByClause.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"
#include "framework/ui/UserRights.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QWidgetAction>

namespace framework {

namespace {

// Toolbar buttons and menu items that the read-only mode disables; internal buttons of Qt's own widgets
// have no name or a "qt_" one.
bool isOwnControl(const QObject *object)
{
    return !object->objectName().isEmpty() && !object->objectName().startsWith(QLatin1String("qt_"));
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget *parent)
    : Form(parent)
    , strip_(this)
    , clientArea_(new QWidget(this))
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    // Grava() and the delete call OnCommit without testing it, and an empty std::function would
    // throw, so a hook that does nothing is installed from the start.
    OnCommit = DefaultOnCommit;
    createToolbar();
    // The menu items are connected to the toolbar's buttons, so the toolbar has to exist first.
    createPopupMenus();
    new EnterKeyPreview(*this);
    stackOverClientArea(this, strip_.panel(), clientArea_);
    TF_DetailGrid5::retranslate();
}

TF_DetailGrid5::~TF_DetailGrid5()
{
    // The edits outlive the handler table while the window's children are deleted.
    for (QLineEdit *edit : exitHandlers_.keys())
        disconnect(edit, nullptr, this, nullptr);
}

void TF_DetailGrid5::createToolbar()
{
    strip_.addSeparator(QStringLiteral("Template_Separator1"), 5);
    B_Novo_ = strip_.addButton(QStringLiteral("B_Novo"));
    B_Grava_ = strip_.addButton(QStringLiteral("B_Grava"));
    strip_.addDivider(QStringLiteral("Template_Separator2"));
    B_Sair_ = strip_.addButton(QStringLiteral("B_Sair"));
    bindCommand(B_Novo_, this, &TF_DetailGrid5::B_NovoClick);
    bindCommand(B_Grava_, this, &TF_DetailGrid5::B_GravaClick);
    bindCommand(B_Sair_, this, &TF_DetailGrid5::B_SairClick);
}

void TF_DetailGrid5::createPopupMenus()
{
    const auto item = [](QMenu *menu, const char *name, const QKeySequence &shortcut) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        return action;
    };
    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1_ = item(PopupMenu1_, "Novo1", QKeySequence(Qt::Key_Insert));
    Grava1_ = item(PopupMenu1_, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S));
    PopupMenu1_->addSeparator();
    Sair1_ = item(PopupMenu1_, "Sair1", QKeySequence(Qt::Key_Escape));
    // Adding the actions to the window makes their shortcuts work while the menu is closed. They
    // click the buttons instead of calling the commands, and click() does nothing on a disabled
    // button, so disabling a button blocks its key too.
    addActions({Novo1_, Grava1_, Sair1_});
    connect(Novo1_, &QAction::triggered, B_Novo_, &QToolButton::click);
    connect(Grava1_, &QAction::triggered, B_Grava_, &QToolButton::click);
    connect(Sair1_, &QAction::triggered, B_Sair_, &QToolButton::click);
    setPopupMenu(PopupMenu1_);

    PopupMenu2_ = new QMenu(this);
    PopupMenu2_->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1_ = item(PopupMenu2_, "Adiciona1", QKeySequence(Qt::Key_Insert));
    Modifica1_ = item(PopupMenu2_, "Modifica1", QKeySequence(Qt::Key_Return));
    Exclui1_ = item(PopupMenu2_, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

void TF_DetailGrid5::retranslate()
{
    setWindowTitle(tr("F_DetailGrid5"));
    B_Novo_->setText(tr("&Novo"));
    B_Novo_->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava_->setText(tr("&Grava"));
    B_Grava_->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair_->setText(tr("&Sair"));
    B_Sair_->setToolTip(tr("Fechar a janela"));
    Novo1_->setText(tr("&Novo"));
    Grava1_->setText(tr("&Grava"));
    Sair1_->setText(tr("&Sair"));
    Adiciona1_->setText(tr("&Adiciona"));
    Modifica1_->setText(tr("&Modifica"));
    Exclui1_->setText(tr("&Exclui"));
}

// ---- entry operations ----

void TF_DetailGrid5::readRights()
{
    const UserRights rights = readUserRights();
    NO_Insert = rights.noInsert;
    NO_Update = rights.noUpdate;
    NO_Delete = rights.noDelete;
}

int TF_DetailGrid5::showModal() { return ui::MessageService::instance().runModal(*this); }

void TF_DetailGrid5::cancelUnsavedRow()
{
    if (MainTable->isEditing())
        MainTable->cancel();
}

void TF_DetailGrid5::NovoRegistro(db::Query &MTable)
{
    MainTable = &MTable;
    readRights();
    // The same window may have last shown a row read-only, so the recorded states are put back
    // before the new row is shown.
    restoreRecordedControls();
    SaveObjectsNow = false;
    Novo();
    showModal();
    cancelUnsavedRow();
}

void TF_DetailGrid5::AlteraRegistro(db::Query &MTable)
{
    MainTable = &MTable;
    readRights();
    if (!OnShow && SuspendedOnShow)
        OnShow = SuspendedOnShow;
    // This only arms the mode; FormActivate() carries it out once the window is up. The row still
    // enters edit state, but FormClose() neither asks nor saves while NO_Update is set.
    SaveObjectsNow = NO_Update;
    Altera();
    showModal();
    cancelUnsavedRow();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query &MTable, bool Pergunta, QMessageBox::StandardButton Retorno)
{
    // With Pergunta set, the user's answer replaces Retorno. Without it Retorno decides, and its
    // default No means that a call without an explicit Yes deletes nothing.
    if (Pergunta)
        Retorno = ui::confirm(tr("Deseja excluir registro?")) ? QMessageBox::Yes : QMessageBox::No;
    if (Retorno != QMessageBox::Yes)
        return;
    MainTable = &MTable;
    inTransaction(
        [this] {
            MainTable->deleteRecord();
            MainTable->applyUpdates();
            OnCommit(true);
        },
        &TF_DetailGrid5::Cancela);
}

void TF_DetailGrid5::ConsultaRegistro(db::Query &MTable)
{
    MainTable = &MTable;
    // Buttons and actions share no class with setEnabled(), so their state goes through the
    // "enabled" property that both have. The earlier states are put back by position, so a command
    // that was already disabled stays so.
    const QList<QObject *> commands = {B_Grava_, B_Novo_, Grava1_, Novo1_};
    QList<bool> enabled;
    for (QObject *command : commands) {
        enabled << command->property("enabled").toBool();
        command->setProperty("enabled", false);
    }
    showModal();
    for (int index = 0; index < commands.size(); ++index)
        commands.at(index)->setProperty("enabled", enabled.at(index));
}

// ---- building blocks ----

void TF_DetailGrid5::Novo() { MainTable->insert(); }

void TF_DetailGrid5::Altera() { MainTable->edit(); }

void TF_DetailGrid5::Cancela() { MainTable->cancelUpdates(); }

// Joins the open transaction or starts one, and ends it either way: a service that opened it around the
// save commits through the save. Any error rolls it back, puts the dataset back and goes on to the caller;
// success forgets the written changes.
template<typename Action>
void TF_DetailGrid5::inTransaction(Action action, void (TF_DetailGrid5::*undo)())
{
    db::TransactionGuard unitOfWork(MainTable->connection(), db::TransactionGuard::EndsJoined);
    try {
        action();
        unitOfWork.commit();
    } catch (...) {
        // The database is rolled back first, then undo repairs the dataset, and the rethrow keeps
        // callers from going on to close the window or start a new row.
        unitOfWork.rollback();
        (this->*undo)();
        throw;
    }
    // Reached only after a successful commit, so the cached changes are kept until the database
    // has them.
    MainTable->commitUpdates();
}

void TF_DetailGrid5::Grava()
{
    // post() completes the row in the dataset, applyUpdates() sends it to the database, and the
    // hook runs last, still able to have the writes rolled back by throwing. On failure Altera()
    // returns the row to edit state, so the user can correct it and save again.
    inTransaction(
        [this] {
            MainTable->post();
            MainTable->applyUpdates();
            OnCommit(false);
        },
        &TF_DetailGrid5::Altera);
}

void TF_DetailGrid5::setOnExit(QLineEdit *edit, std::function<void()> handler)
{
    exitHandlers_.insert(edit, handler);
    // Fired by a signal, the handler runs inside ui::guarded(), as no caller waits for its error.
    // The edit skipped here is the one whose handler ExecutaOnExit() calls itself.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
        if (edit != detachedEdit_)
            ui::guarded([&] { exitHandlers_.value(edit)(); });
    });
    connect(edit, &QObject::destroyed, this, [this, edit] { exitHandlers_.remove(edit); });
}

void TF_DetailGrid5::ExecutaOnExit()
{
    QPointer<QWidget> focused = focusWidget();
    if (auto *dataEdit = qobject_cast<DBEdit *>(focused.data()))
        dataEdit->checkTypedText();
    auto *edit = qobject_cast<QLineEdit *>(focused.data());
    // When the focus is not on a line edit, the lookup uses null and finds an empty function, so
    // no handler runs.
    const std::function<void()> handler = exitHandlers_.value(edit);
    detachedEdit_ = edit;
    // Re-attaches the handler and gives the focus back however the handler ends.
    const auto restore = qScopeGuard([&] {
        detachedEdit_ = nullptr;
        if (focused && focused->isEnabled() && focused->isVisible())
            focused->setFocus();
    });
    // Losing the focus makes a line edit emit editingFinished. detachedEdit_ is already set by
    // now, so the handler runs just once, below, where its exception can stop the save.
    if (focused)
        focused->clearFocus();
    if (handler)
        handler();
}

// ---- commands ----

void TF_DetailGrid5::B_NovoClick()
{
    // An exception from the exit handler or the save ends the command before a new row is
    // inserted. After a successful save the window stays open, and OnShow is called again for the
    // new row.
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow)
        OnShow(B_Novo_);
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick() { close(); }

void TF_DetailGrid5::CliqueTitulo(DataGrid &grid, const QString &fieldName)
{
    if (db::Query *query = grid.query())
        orderQueryBy(*query, fieldName, WhereMarkerRule::WhenNoOrderByMarker);
}

void TF_DetailGrid5::bindTitleClick(DataGrid &grid) { bindTitleClicks(grid, this); }

// ---- window events ----

void TF_DetailGrid5::FormShow()
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible())
        FirstTabField->setFocus();
}

void TF_DetailGrid5::FormActivate()
{
    // The window is activated again each time it regains the focus. The flag is cleared after the
    // first pass, because a second one would record the controls as already disabled.
    if (!SaveObjectsNow)
        return;
    raise();
    SuspendedOnShow = OnShow;
    OnShow = nullptr;
    recordAndDisableControls();
    SaveObjectsNow = false;
}

bool TF_DetailGrid5::FormClose()
{
    if (!MainTable || NO_Update)
        return true;
    // The focused edit's exit handler runs before the check below, so what it changes in the row
    // counts too.
    if (MainTable->isEditing())
        ExecutaOnExit();
    // Only a dataset with cached updates leads to the question. With any other the window just
    // closes, and a new or changed row still being edited is dropped by cancelUnsavedRow().
    if (!MainTable->cachedUpdates() || !(MainTable->updatesPending() || korva::RegistroAlterado(MainTable)))
        return true;
    const QMessageBox::StandardButton answer = ui::MessageService::instance().ask(
        {QString(), tr("Dados alterados. Deseja gravar o registro?"), QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes)
        Grava();
    else
        Cancela();
    return true;
}

// ---- read-only mode ----

void TF_DetailGrid5::recordAndDisableControls()
{
    SavedObjects.clear();
    for (QObject *object : findChildren<QObject *>()) {
        // The close button and Sair1_ are left out, so the user can still leave the window by
        // them. Grids stay enabled and only become read-only.
        if (auto *button = qobject_cast<QToolButton *>(object); button && button != B_Sair_ && isOwnControl(button)) {
            SavedObjects.append({button, button->isEnabled(), false});
            button->setEnabled(false);
        } else if (auto *action = qobject_cast<QAction *>(object);
                   action && action != Sair1_ && isOwnControl(action) && !qobject_cast<QWidgetAction *>(action)) {
            SavedObjects.append({action, action->isEnabled(), false});
            action->setEnabled(false);
        } else if (auto *grid = qobject_cast<DataGrid *>(object)) {
            SavedObjects.append({grid, true, grid->isReadOnly()});
            grid->setReadOnly(true);
        }
    }
}

void TF_DetailGrid5::restoreRecordedControls()
{
    if (SavedObjects.isEmpty())
        return;
    if (SuspendedOnShow)
        OnShow = SuspendedOnShow;
    for (const TSavedObject &saved : SavedObjects) {
        // A control deleted since the recording has a null QPointer and is skipped.
        if (auto *grid = qobject_cast<DataGrid *>(saved.SavedObject.data()))
            grid->setReadOnly(saved.ReadOnly);
        else if (saved.SavedObject)
            saved.SavedObject->setProperty("enabled", saved.Enabled);
    }
    SavedObjects.clear();
}

} // namespace framework

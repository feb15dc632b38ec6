#include "ListWindow.h"

#include "DetailWindow.h"
#include "framework/forms/CommandBinding.h"

#include "GridListing.h"
#include "db/DatasetModel.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/forms/KeyConventions.h"
#include "framework/grids/DataGrid.h"
#include "framework/search/FilterDialog.h"
#include "framework/search/OrderByClause.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/UserRights.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

TF_EntryGrid5::TF_EntryGrid5(QWidget *parent)
    : Form(parent)
    , strip_(this)
    , clientArea_(new QWidget(this))
    , MainTable_(new db::Query(korva::kDataBase, {}, this))
    , DS_MainTable_(new db::DatasetModel(MainTable_, this))
    , Q_Criterio_Filtro2_(new CriteriaTable(this))
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    MainTable_->setObjectName(QStringLiteral("MainTable"));
    MainTable_->setCachedUpdates(true);
    MainTable_->setUpdateObject(&UPD_MainTable_);
    DS_MainTable_->setObjectName(QStringLiteral("DS_MainTable"));
    Q_Criterio_Filtro2_->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    MainTable_->events().afterOpen = [this](db::Query &) { MainTableAfterOpen(); };
    MainTable_->events().afterPost = [this](db::Query &) { MainTableAfterPost(); };
    MainTable_->events().afterDelete = [this](db::Query &) { MainTableAfterDelete(); };

    createToolbar();
    createPopupMenu();
    auto *templatePanel = new QWidget(this);
    templatePanel->setObjectName(QStringLiteral("Template_Panel1"));
    templatePanel->setFixedHeight(41);
    auto *stripHolder = new QVBoxLayout(templatePanel);
    stripHolder->setContentsMargins(0, 0, 0, 0);
    stripHolder->addWidget(strip_.panel());
    stripHolder->addStretch();
    stackOverClientArea(this, templatePanel, clientArea_);
    TF_EntryGrid5::retranslate();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // Closing runs no handler of a half-destroyed derived window.
    MainTable_->events() = {};
    MainTable_->close();
}

void TF_EntryGrid5::createToolbar()
{
    strip_.addSeparator(QStringLiteral("Template_Separator1"), 5);
    B_Novo_ = strip_.addButton(QStringLiteral("B_Novo"));
    B_Altera_ = strip_.addButton(QStringLiteral("B_Altera"));
    B_Exclui_ = strip_.addButton(QStringLiteral("B_Exclui"));
    strip_.addDivider(QStringLiteral("Template_Separator2"));
    B_Localiza_ = strip_.addButton(QStringLiteral("B_Localiza"));
    B_Pesquisa_Principal_ = strip_.addButton(QStringLiteral("B_Pesquisa_Principal"));
    B_Pesquisa_Principal_->hide();
    B_Filtro_ = strip_.addButton(QStringLiteral("B_Filtro"));
    B_Print_ = strip_.addButton(QStringLiteral("B_Print"));
    strip_.addDivider(QStringLiteral("Template_Separator3"));
    B_Sair_ = strip_.addButton(QStringLiteral("B_Sair"));

    bindCommand(B_Altera_, this, &TF_EntryGrid5::B_AlteraClick);
    bindCommand(B_Exclui_, this, &TF_EntryGrid5::B_ExcluiClick);
    bindCommand(B_Localiza_, this, &TF_EntryGrid5::B_LocalizaClick);
    bindCommand(B_Filtro_, this, &TF_EntryGrid5::B_FiltroClick);
    bindCommand(B_Print_, this, &TF_EntryGrid5::B_PrintClick);
    bindCommand(B_Sair_, this, &TF_EntryGrid5::B_SairClick);
}

void TF_EntryGrid5::handOverTo(TF_DetailGrid5 &detail)
{
    detail_ = &detail;
    bindCommand(B_Novo_, this, &TF_EntryGrid5::B_NovoClick);
}

bool TF_EntryGrid5::usable(const QToolButton *button) { return button->isEnabled() && !button->isHidden(); }

void TF_EntryGrid5::B_NovoClick()
{
    if (detail_ && usable(B_Novo_))
        detail_->NovoRegistro(MainTable());
}

void TF_EntryGrid5::B_AlteraClick()
{
    if (detail_ && usable(B_Altera_))
        detail_->AlteraRegistro(MainTable());
}

void TF_EntryGrid5::B_ExcluiClick()
{
    if (detail_ && usable(B_Exclui_))
        detail_->ExcluiRegistro(MainTable(), true);
}

void TF_EntryGrid5::createPopupMenu()
{
    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char *name, QToolButton *button, const QKeySequence &shortcut) {
        QAction *action = PopupMenu1_->addAction(QString());
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        addAction(action);
        connect(action, &QAction::triggered, button, &QToolButton::click);
        return action;
    };
    const auto separator = [this](const char *name) { PopupMenu1_->addSeparator()->setObjectName(QLatin1String(name)); };
    Novo1_ = item("Novo1", B_Novo_, QKeySequence(Qt::Key_Insert));
    Altera1_ = item("Altera1", B_Altera_, QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1_ = item("Exclui1", B_Exclui_, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    separator("N1");
    Filtro1_ = item("Filtro1", B_Filtro_, QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1_ = item("Imprime1", B_Print_, QKeySequence(Qt::CTRL | Qt::Key_P));
    separator("N2");
    Sair1_ = item("Sair1", B_Sair_, QKeySequence(Qt::ALT | Qt::Key_F4));
    setPopupMenu(PopupMenu1_);
}

void TF_EntryGrid5::retranslate()
{
    setWindowTitle(tr("EntryGrid5"));
    const auto caption = [](QToolButton *button, QAction *item, const QString &text, const QString &hint) {
        button->setText(text);
        button->setToolTip(hint);
        if (item)
            item->setText(text);
    };
    caption(B_Novo_, Novo1_, tr("&Novo"), tr("Cria um novo registro"));
    caption(B_Altera_, Altera1_, tr("&Altera"), tr("Altera o registro corrente"));
    caption(B_Exclui_, Exclui1_, tr("&Exclui"), tr("Exclui o registro corrente"));
    caption(B_Localiza_, nullptr, tr("&Localiza"), tr("Localiza um registro"));
    caption(B_Pesquisa_Principal_, nullptr, tr("&Pesquisa"), tr("Localiza um registro"));
    caption(B_Filtro_, Filtro1_, tr("&Filtro"), tr("Filtra os dados"));
    caption(B_Print_, Imprime1_, tr("&Imprime"), tr("Imprime relatório de conferência"));
    caption(B_Sair_, Sair1_, tr("&Sair"), tr("Fechar a janela"));
}

void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2_->open();
    const UserRights rights = readUserRights();
    NO_Insert_ = rights.noInsert;
    NO_Update_ = rights.noUpdate;
    NO_Delete_ = rights.noDelete;
    MainTable_->open();
    Ativa_Desativa_Botoes();
}

bool TF_EntryGrid5::FormClose()
{
    Q_Criterio_Filtro2_->close();
    return true;
}

void TF_EntryGrid5::enableWhenVisible(QToolButton *button, bool enabled)
{
    if (!button->isHidden())
        button->setEnabled(enabled);
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo_->setEnabled(!NO_Insert_);
    const bool hasRow = MainTable_->isActive() && !MainTable_->isEmpty();
    enableWhenVisible(B_Altera_, hasRow);
    enableWhenVisible(B_Print_, hasRow);
    enableWhenVisible(B_Exclui_, hasRow && !NO_Delete_);
    Novo1_->setEnabled(B_Novo_->isEnabled());
    Altera1_->setEnabled(B_Altera_->isEnabled());
    Exclui1_->setEnabled(B_Exclui_->isEnabled());
    Imprime1_->setEnabled(B_Print_->isEnabled());
}

void TF_EntryGrid5::MainTableAfterOpen() { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::MainTableAfterPost() { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::MainTableAfterDelete() { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::B_LocalizaClick()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

void TF_EntryGrid5::B_FiltroClick()
{
    TF_FiltroGlobal2 dialog(this);
    CopiaCriterios(*Q_Criterio_Filtro2_, dialog.Q_Criterio());
    dialog.Filtro(*MainTable_);
    if (dialog.OK())
        CopiaCriterios(dialog.Q_Criterio(), *Q_Criterio_Filtro2_);
}

void TF_EntryGrid5::B_PrintClick()
{
    const QList<std::pair<DataGrid *, GridKind>> grids = {
        {Grid.data(), GridKind::DataGrid}, {cxGridTV.data(), GridKind::TableView}, {cxGridBandTV.data(), GridKind::BandedView}};
    for (const auto &[grid, kind] : grids) {
        if (grid) {
            showListing(*grid, kind, listingTitle(), this);
            return;
        }
    }
}

QString TF_EntryGrid5::listingTitle() const { return tr("Listagem ") + windowTitle(); }

void TF_EntryGrid5::B_SairClick() { close(); }

void TF_EntryGrid5::CliqueTitulo(DataGrid &grid, const QString &fieldName)
{
    if (db::Query *query = grid.query())
        orderQueryBy(*query, fieldName, WhereMarkerRule::WhenTextLacksWhereMarker);
}

void TF_EntryGrid5::CliqueTituloCxGrid(DataGrid &pGrid, const QString &)
{
    auto *view = findChild<DataGrid *>(pGrid.objectName());
    db::Query *query = view ? view->query() : nullptr;
    const QString focusedField = view ? view->currentField() : QString();
    if (!query || focusedField.isEmpty())
        return;
    const bool ascendingNow = view->sortOrder(focusedField) == Qt::AscendingOrder;
    orderQueryBy(*query, focusedField, WhereMarkerRule::WhenTextLacksWhereMarker,
                 ascendingNow ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    view->setSortIndicator(focusedField, ascendingNow ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TF_EntryGrid5::bindTitleClick(DataGrid &grid) { bindTitleClicks(grid, this); }

void TF_EntryGrid5::bindTitleClickCxGrid(DataGrid &grid)
{
    connect(&grid, &DataGrid::titleClicked, this, [this, &grid](const QString &fieldName) {
        ui::guarded([&] {
            grid.setCurrentField(fieldName);
            CliqueTituloCxGrid(grid, fieldName);
        });
    });
}

void TF_EntryGrid5::keyPressEvent(QKeyEvent *event)
{
    if (isEnterKey(*event)) {
        applyEnterConvention(*this, MemoEnter::MovesOn);
        return;
    }
    Form::keyPressEvent(event);
}

} // namespace framework

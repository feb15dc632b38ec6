/*
 * Shows one inventory of the list, with its header, its product or address items and its commands,
 * and keeps what is enabled and visible in step with the header row. The header query MainTable is
 * the shared state: its address flag picks the list through items(), and the situation together
 * with the list's rows decides the controls in AtualizaControles. FormShow binds the header panel
 * to the query, opens the list of the mode and then settles controls and focus. Closing,
 * B_NovoClick and B_GravaClick post a half-typed item row before the base window does its own
 * work.
 */
#include "InventoryDetailWindow.h"

#include "AddressItems.h"
#include "CountingDialogue.h"
#include "DetailWindowHeader.h"
#include "InventoryCommandColumn.h"
#include "InventoryHeaderPanel.h"
#include "InventoryListWindow.h"
#include "ProductItems.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/SqlLiteral.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/forms/CommandBinding.h"
#include "framework/forms/FieldEdit.h"
#include "framework/grids/DataGrid.h"
#include "framework/search/OrderedSearchDialog.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"
#include "framework/ui/WaitCursor.h"
#include "inventory/core/Captions.h"
#include "inventory/countclosing/CountClosingService.h"
#include "inventory/report/CorrectionsReportWindow.h"
#include "inventory/report/CountClosingReport.h"
#include "inventory/report/CountSheetWindow.h"
#include "inventory/report/FinalizePreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace inventory {

TF_InventarioDetalhe::TF_InventarioDetalhe(TF_Inventario &list)
    : TF_DetailGrid5(&list)
    , list_(list)
{
    setObjectName(QStringLiteral("F_InventarioDetalhe"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowTitleHint);
    B_Imprimir_ = strip().addButton(QStringLiteral("B_Imprimir"));
    // Hidden until FormShow finds barcode reads on the header.
    B_Imprimir_->hide();
    connect(B_Imprimir_, &QToolButton::clicked, this,
            [this] { ui::guarded([this] { openRelFechamentoContagem(*MainTable, this); }); });
    B_FolhaContagem_ = strip().addButton(QStringLiteral("B_FolhaContagem"), 130);
    connect(B_FolhaContagem_, &QToolButton::clicked, this, [this] { ui::guarded([this] { openCountSheet(*MainTable, this); }); });
    B_Correcoes_ = strip().addButton(QStringLiteral("B_Correcoes"), 95);
    connect(B_Correcoes_, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_CorrecoesClick(); }); });
    B_PreviaFinalizacao_ = strip().addButton(QStringLiteral("B_PreviaFinalizacao"), 130);
    connect(B_PreviaFinalizacao_, &QToolButton::clicked, this,
            [this] { ui::guarded([this] { openFinalizePreview(*MainTable, this); }); });
    auto *body = new QGridLayout(clientArea());
    body->setContentsMargins(4, 4, 4, 4);
    // The panel knows nothing of the item lists. After an operation is looked up it uses these
    // hooks to have the current list reopened and the matching panel shown.
    Panel1_ = new InventoryHeaderPanel({[this](bool addressMode) { MostraPainelItens(addressMode); },
                                        [this] { reopenItemsOfMode(); }},
                                       clientArea());
    // Leaving one of these fields looks its code up and fills in the names, the same path a search
    // button takes after a pick.
    setOnExit(E_Almoxarifado(), [this] { Panel1_->warehouseExit(); });
    setOnExit(E_Operacao(), [this] { Panel1_->operationExit(); });
    setOnExit(E_Motivo(), [this] { Panel1_->motiveExit(); });
    const auto command = [this](const char *name, void (TF_InventarioDetalhe::*handler)()) {
        return InventoryCommandColumn::Command{QLatin1String(name), [this, handler] { (this->*handler)(); }};
    };
    commands_ = new InventoryCommandColumn({command("B_IncluirItem", &TF_InventarioDetalhe::B_IncluirItemClick),
                                            command("B_AlterarItem", &TF_InventarioDetalhe::B_AlterarItemClick),
                                            command("B_ExcluirItem", &TF_InventarioDetalhe::B_ExcluirItemClick),
                                            command("B_IncluirVarios", &TF_InventarioDetalhe::B_IncluirVariosClick),
                                            command("B_IniciarContagem", &TF_InventarioDetalhe::B_IniciarContagemClick),
                                            command("B_FinalizarContagem", &TF_InventarioDetalhe::B_FinalizarContagemClick),
                                            command("B_DesfazFinalizacao", &TF_InventarioDetalhe::B_DesfazFinalizacaoClick),
                                            command("B_VisualizarFechamento", &TF_InventarioDetalhe::B_VisualizarFechamentoClick)},
                                           *PopupMenu2(), clientArea());
    // The command column must exist before this call: createItemArea connects the lists to it and
    // sets the hint of "Incluir Vários" through it.
    createItemArea(clientArea());
    auto *itemArea = new QVBoxLayout;
    itemArea->addWidget(productPanel_);
    itemArea->addWidget(addressPanel_);
    body->addWidget(Panel1_, 0, 0);
    body->addLayout(itemArea, 1, 0);
    body->addWidget(commands_, 0, 1, 2, 1);
    body->setRowStretch(1, 1);
    body->setColumnStretch(0, 1);
    FirstTabField = E_Almoxarifado();
    // The signal belongs to the application, so it also reports focus moves in other windows; the
    // first test drops those, and the null widget that comes when the application loses the focus.
    // With this window as context, the connection ends when the window is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // Leaving an item grid for another control of this window posts the row being typed; a search
        // dialog opened from the grid's cell is not leaving it.
        if (!now || now->window() != this)
            return;
        // A move between two cells of one grid finds both widgets inside it and posts nothing; a
        // move from the product grid to the header posts the product list alone.
        for (ItemList *list : {static_cast<ItemList *>(products_), static_cast<ItemList *>(addresses_)})
            if (old && list->grid().isAncestorOf(old) && !list->grid().isAncestorOf(now))
                ui::guarded([list] { list->postPending(); });
    });
    resize(820, 620);
    // Comes last because it gives texts to the header panel, the commands and both lists, which
    // have to be there first.
    retranslate();
}

TF_InventarioDetalhe::~TF_InventarioDetalhe() = default;

// Searches the whole window by object name, not just the command column, and gives null for an
// unknown name.
QToolButton *TF_InventarioDetalhe::button(const QString &name) const { return findChild<QToolButton *>(name); }

QAction *TF_InventarioDetalhe::popupItem(const char *name) const { return commands_->popupItem(name); }

void TF_InventarioDetalhe::createItemArea(QWidget *parent)
{
    const auto panel = [&](const QString &name) {
        auto *widget = new QWidget(parent);
        widget->setObjectName(name);
        auto *layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        return widget;
    };
    productPanel_ = panel(QStringLiteral("PanelProduto"));
    addressPanel_ = panel(QStringLiteral("PanelEndereco"));
    // The host hands out MainTable through a function, so a list gets the pointer as it is when
    // asked for, not as it was during construction.
    const ItemListHost host{[this] { return MainTable; }, this};
    products_ = new ProductItems(host, productPanel_);
    addresses_ = new AddressItems(host, addressPanel_);
    for (ItemList *list : {static_cast<ItemList *>(products_), static_cast<ItemList *>(addresses_)}) {
        // Each grid goes into the layout of its own parent, so the cast needs that parent to be a
        // widget with a layout, as the two panels made above are.
        static_cast<QWidget *>(list->grid().parent())->layout()->addWidget(&list->grid());
        list->grid().view()->setContextMenuPolicy(Qt::CustomContextMenu);
        // For a scroll area Qt gives this point in viewport coordinates, hence the mapping through
        // the viewport and not through the view.
        connect(list->grid().view(), &QWidget::customContextMenuRequested, this, [this, list](const QPoint &at) {
            PopupMenu2()->popup(list->grid().view()->viewport()->mapToGlobal(at));
        });
        // The list's own verdict on deleting replaces the one the state gave, until the controls
        // are next set.
        connect(list, &ItemList::deleteAllowed, commands_, &InventoryCommandColumn::allowDelete);
    }
    MostraPainelItens(false);
}

// ---- header ----

HeaderContext TF_InventarioDetalhe::headerContext()
{
    return {list_.utiliza_data_base, CB_CustoMedio()->currentIndex(), [this] { Panel1_->focusOperation(); }};
}

bool TF_InventarioDetalhe::addressMode() const
{
    // A missing, closed or empty header counts as product mode, so items() has a list to return
    // even before a row is shown.
    return MainTable && MainTable->isActive() && !MainTable->isEmpty()
           && MainTable->fieldByName(QStringLiteral("REALIZAR_CONTAGEM_ENDERECO")).asFloat() != 0;
}

ItemList &TF_InventarioDetalhe::items() const
{
    // Chosen afresh from the header row on each call. A reference kept across a change of
    // operation may belong to the mode just left.
    return addressMode() ? static_cast<ItemList &>(*addresses_) : static_cast<ItemList &>(*products_);
}

// ---- enabling ----

void TF_InventarioDetalhe::reopenItemsOfMode()
{
    // The list of the other mode is not reread and stays as it was.
    if (addressMode())
        addresses_->reopen();
    else
        products_->reopen();
}

// Needs an open header row with the panel already bound to it, since fields are read here and in
// the panel. The state comes from the caller and is not read from the row.
void TF_InventarioDetalhe::AtualizaControles(InventoryState situacao)
{
    const auto value = [this](const char *name) -> db::Field & { return MainTable->fieldByName(QLatin1String(name)); };
    // Goes first, because the visibility of "Visualizar Fechamento" below reads the enabled flag
    // of "Desfazer" that this call sets.
    commands_->enableForState(situacao, items().hasRows());
    enableCountSheet(situacao);
    B_Correcoes_->setEnabled(situacao == InventoryState::Finalizado);
    Panel1_->enableForState(situacao);
    const bool palletOrAddress =
        value("REALIZAR_CONTAGEM_PALLET").asFloat() != 0 || value("REALIZAR_CONTAGEM_ENDERECO").asFloat() != 0;
    // Finalizing from this window posts the labels counted; the closing windows show their own summary.
    B_PreviaFinalizacao_->setEnabled(situacao == InventoryState::Iniciado && !palletOrAddress
                                     && value("REALIZADA_LEITURA_CODBAR").asFloat() == 0);
    // With no barcode reads, a finalized pallet count shows the button; the same inventory while
    // Iniciado has "Desfazer" disabled, so the button is hidden.
    button(QStringLiteral("B_VisualizarFechamento"))
        ->setVisible(palletOrAddress && button(QStringLiteral("B_DesfazFinalizacao"))->isEnabled()
                     && value("REALIZADA_LEITURA_CODBAR").asFloat() == 0);
    HabilitaCabecalho();
}

// The floor counts on paper while the inventory is open; a finalized one has its closing instead.
void TF_InventarioDetalhe::enableCountSheet(InventoryState situacao)
{
    B_FolhaContagem_->setEnabled(situacao != InventoryState::Finalizado && items().hasRows());
}

void TF_InventarioDetalhe::HabilitaCabecalho()
{
    // Warehouse and operation are open while the current list is empty. The first item locks them,
    // and deleting the last one opens them again, since that command ends in AtualizaControles.
    Panel1_->enableKeys(!items().hasRows());
}

void TF_InventarioDetalhe::MostraPainelItens(bool addressMode)
{
    // The mode comes from the caller and not from the header row, so createItemArea can set up the
    // product panel before there is a row.
    addressPanel_->setVisible(addressMode);
    productPanel_->setVisible(!addressMode);
    addressPanel_->setMaximumHeight(addressMode ? QWIDGETSIZE_MAX : 0);
    productPanel_->setMaximumHeight(addressMode ? 0 : QWIDGETSIZE_MAX);
    commands_->describeIncludeMany(addressMode);
}

// Reaches the list of the current mode; the hidden one is left alone.
void TF_InventarioDetalhe::GravaItemPendente() { items().postPending(); }

// ---- window ----

void TF_InventarioDetalhe::focusFirstField()
{
    // With items present HabilitaCabecalho has disabled the warehouse field, so the focus goes to
    // the grid instead.
    if (canTakeFocus(E_Almoxarifado())) {
        E_Almoxarifado()->setFocus();
        return;
    }
    ItemList &list = items();
    if (canTakeFocus(&list.grid()))
        list.grid().view()->setFocus();
}

void TF_InventarioDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Bound before the controls are set, because the panel's enableForState reads the base date
    // from this query.
    Panel1_->bind(MainTable);
    MostraPainelItens(false);
    if (MainTable && MainTable->isActive()) {
        const InventoryState situacao = stateOf(*MainTable);
        if (addressMode())
            showAddresses(situacao);
        else {
            // The rows are read before the controls are set, as several of these depend on whether
            // there are any.
            products_->reopen();
            AtualizaControles(situacao);
        }
    }
    products_->setGridEditing(false);
    addresses_->setGridEditing(false);
    MostraPainelItens(addressMode());
    focusFirstField();
    Panel1_->showBaseDate(list_.utiliza_data_base);
    // The combo is not among the panel's bound edits, so its value is copied from the row by hand,
    // here and after a reload.
    CB_CustoMedio()->setCurrentIndex(MainTable ? int(MainTable->fieldByName(QStringLiteral("CUSTO_MEDIO")).asInteger()) : 0);
    const bool barcodeReads = MainTable && MainTable->fieldByName(QStringLiteral("REALIZADA_LEITURA_CODBAR")).asFloat() > 0;
    B_Imprimir_->setVisible(barcodeReads);
    if (barcodeReads)
        Q_PreparaDados();
}

void TF_InventarioDetalhe::showAddresses(InventoryState situacao)
{
    // The controls come first so that the reopened addresses' own rule decides on "Excluir Item".
    AtualizaControles(situacao);
    addresses_->reopen();
    // Set again now that the rows are known, because AtualizaControles above saw the list as it
    // was before the reopening. The same holds for the count sheet and the header lock below.
    button(QStringLiteral("B_FinalizarContagem"))->setEnabled(situacao == InventoryState::Iniciado && addresses_->hasRows());
    enableCountSheet(situacao);
    HabilitaCabecalho();
}

void TF_InventarioDetalhe::Q_PreparaDados()
{
    // The count report of an inventory with barcode reads reads this balance in the same session.
    CountClosingService(MainTable->connection()).loadStockBalance(inventoryId());
}

void TF_InventarioDetalhe::B_CorrecoesClick()
{
    // The report's book is this session's balance at the inventory's date.
    Q_PreparaDados();
    openCorrectionsReport(*MainTable, this);
}

void TF_InventarioDetalhe::B_IniciarContagemClick()
{
    // Lives on the stack until run() returns, so the dialogue can save the header through it at
    // any step.
    DetailWindowHeader save(*this);
    // The mode and the presence of items are worked out once, at the click. Later changes of state
    // and the rereading of the header come back through the callbacks.
    CountingDialogue({*MainTable, save, addressMode(), items().hasRows(), [this] { products().postPending(); },
                      [this](InventoryState state) { AtualizaControles(state); },
                      [this](InventoryId inventoryId) { reloadHeaderQuietly(inventoryId); }})
        .run();
}

void TF_InventarioDetalhe::reloadHeaderQuietly(InventoryId inventoryId)
{
    try {
        // Header changes not yet saved are dropped before the reread, so the row shown afterwards
        // is the stored one.
        MainTable->cancelUpdates();
        MainTable->close();
        MainTable->open();
        // The window stays on its inventory even when the list's filter no longer selects it (a finalized
        // one while only open ones are listed); one deleted meanwhile leaves nothing to show.
        if (!list_.showInventory(inventoryId)) {
            close();
            return;
        }
        // Back to edit state, because the panel's lookups and its cost combo ignore a header that
        // is not being edited.
        MainTable->edit();
        CB_CustoMedio()->setCurrentIndex(int(MainTable->fieldByName(QStringLiteral("CUSTO_MEDIO")).asInteger()));
    } catch (const std::exception &) {
        // Nothing more can be done quietly; the list shows the stored state when next refreshed.
    }
}

bool TF_InventarioDetalhe::FormClose()
{
    // The row being typed is posted while the window is still open. If that throws, the base
    // window's closing is not reached.
    GravaItemPendente();
    return TF_DetailGrid5::FormClose();
}

void TF_InventarioDetalhe::B_NovoClick()
{
    GravaItemPendente();
    TF_DetailGrid5::B_NovoClick();
}

void TF_InventarioDetalhe::B_GravaClick()
{
    // The item row goes before the header; an exception from it leaves the base window's save
    // uncalled.
    GravaItemPendente();
    TF_DetailGrid5::B_GravaClick();
}

void TF_InventarioDetalhe::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(tr("Detalhes do Inventário"));
    // This button is the first control the constructor makes, so while it is null there are no
    // other controls to give texts to.
    if (!B_Imprimir_)
        return;
    B_Imprimir_->setText(tr("&Imprimir"));
    B_Imprimir_->setToolTip(tr("Imprimir a Contagem"));
    B_FolhaContagem_->setText(tr("Folha de &Contagem"));
    B_FolhaContagem_->setToolTip(tr("Imprimir a folha em que o piso anota a contagem"));
    B_Correcoes_->setText(tr("Co&rreções"));
    B_Correcoes_->setToolTip(tr("Imprimir as correções de estoque que a finalização lançou"));
    B_PreviaFinalizacao_->setText(tr("&Prévia da Finalização"));
    B_PreviaFinalizacao_->setToolTip(tr("O que a finalização lançará no estoque, produto a produto"));
    Panel1_->retranslate();
    commands_->retranslate();
    for (ItemList *items : {static_cast<ItemList *>(products_), static_cast<ItemList *>(addresses_)})
        if (items)
            items->retranslate();
}

} // namespace inventory

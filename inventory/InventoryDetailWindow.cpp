/*
 * Builds the detail window of one inventory and keeps its controls in step with the inventory's
 * state. The window holds a header panel, a column of commands and two item lists, products and
 * addresses, of which one is shown at a time. The current MainTable row decides which: addressMode
 * reads it, and items hands the matching list to whatever acts on "the items". FormShow loads that
 * list and passes SITUACAO to AtualizaControles, which sets buttons, menu entries and header.
 * Buttons are found by object name, so those names tie creation, captions, hints and enabling
 * together.
 */
#include "InventoryDetailWindow.h"

#include "AddressItems.h"
#include "Captions.h"
#include "InventoryHeaderPanel.h"
#include "InventoryListWindow.h"
#include "ProductItems.h"
#include "RelFechamentoContagemInventario.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/SqlLiteral.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/CommandBinding.h"
#include "framework/DBEdit.h"
#include "framework/DataGridWidget.h"
#include "framework/ErrorGuard.h"
#include "framework/MessageService.h"
#include "framework/PesquisaGlobal5.h"
#include "framework/WaitCursor.h"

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

namespace {

// Pairs a button's object name with a text that is only marked for translation here. The text is
// looked up later by tr(), so the context in each QT_TRANSLATE_NOOP has to stay equal to the
// qualified class name, or the translation is not found.
struct Caption {
    const char *name;
    const char *text;
};

// B_IncluirVarios has no entry because its hint depends on the list being shown; MostraPainelItens
// sets it.
const Caption kCommandHints[] = {
    {"B_IncluirItem", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Incluir Item")},
    {"B_AlterarItem", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Alterar Item")},
    {"B_ExcluirItem", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Excluir Item")},
    {"B_IniciarContagem",
     QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Iniciar/Desativa Contagem de Produtos do Inventário")},
    {"B_FinalizarContagem", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Finalizar Contagem de Produtos do Inventário")},
    {"B_DesfazFinalizacao",
     QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Desfaz a finalização da Contagem de Produtos do Inventário.")},
    {"B_VisualizarFechamento", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Visualizar Fechamento")}};

// The captions under the command buttons; the hints above say the rest.
const Caption kCommandCaptions[] = {
    {"B_IncluirItem", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Incluir")},
    {"B_AlterarItem", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Alterar")},
    {"B_ExcluirItem", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Excluir")},
    {"B_IncluirVarios", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Incluir Vários")},
    {"B_IniciarContagem", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Iniciar/Desativar")},
    {"B_FinalizarContagem", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Finalizar")},
    {"B_DesfazFinalizacao", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Desfazer")},
    {"B_VisualizarFechamento", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Fechamento")}};

const char *const kIncludeAllProductsHint =
    QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Incluir todos os produtos do Almoxarifado neste inventário");
const char *const kIncludeAddressesHint = QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Incluir vários Endereços");

// The item grids' menu entries and the commands they click.
const QPair<const char *, const char *> kItemMenu[] = {
    {"Adiciona1", "B_IncluirItem"}, {"Modifica1", "B_AlterarItem"}, {"Exclui1", "B_ExcluirItem"}};

} // namespace

// The order of construction matters: the grid layout has to exist before the command column is
// placed in it, and the commands before the item area, whose last step sets the hint of one of
// them. Captions come last, when every button can be found by name.
TF_InventarioDetalhe::TF_InventarioDetalhe(TF_Inventario &list)
    : TF_DetailGrid5(&list)
    , list_(list)
{
    setObjectName(QStringLiteral("F_InventarioDetalhe"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowTitleHint);
    B_Imprimir_ = strip().addButton(QStringLiteral("B_Imprimir"));
    B_Imprimir_->hide();
    connect(B_Imprimir_, &QToolButton::clicked, this,
            [this] { ui::guarded([this] { openRelFechamentoContagem(*MainTable, this); }); });
    auto *body = new QGridLayout(clientArea());
    body->setContentsMargins(4, 4, 4, 4);
    // Both callbacks work on the item panels and lists, which are created further down, so the
    // header panel may call them only after this constructor has got past createItemArea.
    Panel1_ = new InventoryHeaderPanel({[this](bool addressMode) { MostraPainelItens(addressMode); },
                                        [this] { reopenItemsOfMode(); }},
                                       clientArea());
    setOnExit(E_Almoxarifado(), [this] { Panel1_->warehouseExit(); });
    setOnExit(E_Operacao(), [this] { Panel1_->operationExit(); });
    setOnExit(E_Motivo(), [this] { Panel1_->motiveExit(); });
    createCommandColumn(clientArea());
    createItemArea(clientArea());
    auto *itemArea = new QVBoxLayout;
    itemArea->addWidget(productPanel_);
    itemArea->addWidget(addressPanel_);
    body->addWidget(Panel1_, 0, 0);
    body->addLayout(itemArea, 1, 0);
    body->setRowStretch(1, 1);
    body->setColumnStretch(0, 1);
    FirstTabField = E_Almoxarifado();
    // The signal covers the whole application, and now is null when the application itself loses
    // the focus. In that case, as when another window takes it, the row stays pending.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // Leaving an item grid for another control of this window posts the row being typed; a search
        // dialog opened from the grid's cell is not leaving it.
        if (!now || now->window() != this)
            return;
        for (ItemList *list : {static_cast<ItemList *>(products_), static_cast<ItemList *>(addresses_)})
            if (old && list->grid().isAncestorOf(old) && !list->grid().isAncestorOf(now))
                ui::guarded([list] { list->postPending(); });
    });
    resize(820, 620);
    retranslate();
}

TF_InventarioDetalhe::~TF_InventarioDetalhe() = default;

// Searches the whole tree of children by object name. Callers use the result without a null check,
// so a name passed here must be one given in createCommandColumn.
QToolButton *TF_InventarioDetalhe::button(const QString &name) const { return findChild<QToolButton *>(name); }

// Compares object names, not captions, so translating the menu does not disturb it. The names in
// kItemMenu must exist in PopupMenu2, because callers use the result directly.
QAction *TF_InventarioDetalhe::popupItem(const char *name) const
{
    for (QAction *action : PopupMenu2()->actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

// The parent must already have a layout, since the button is appended to it; the order of the
// calls is therefore the order on screen. The name becomes the key by which captions, hints and
// enabling reach the button.
QToolButton *TF_InventarioDetalhe::addCommand(QWidget *parent, const QString &name, void (TF_InventarioDetalhe::*handler)())
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(120);
    framework::bindCommand(button, this, handler);
    parent->layout()->addWidget(button);
    return button;
}

void TF_InventarioDetalhe::createCommandColumn(QWidget *parent)
{
    auto *column = new QWidget(parent);
    column->setObjectName(QStringLiteral("PanelBotoes"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(2, 2, 2, 2);
    addCommand(column, QStringLiteral("B_IncluirItem"), &TF_InventarioDetalhe::B_IncluirItemClick);
    addCommand(column, QStringLiteral("B_AlterarItem"), &TF_InventarioDetalhe::B_AlterarItemClick);
    addCommand(column, QStringLiteral("B_ExcluirItem"), &TF_InventarioDetalhe::B_ExcluirItemClick);
    addCommand(column, QStringLiteral("B_IncluirVarios"), &TF_InventarioDetalhe::B_IncluirVariosClick);
    addCommand(column, QStringLiteral("B_IniciarContagem"), &TF_InventarioDetalhe::B_IniciarContagemClick);
    addCommand(column, QStringLiteral("B_FinalizarContagem"), &TF_InventarioDetalhe::B_FinalizarContagemClick);
    addCommand(column, QStringLiteral("B_DesfazFinalizacao"), &TF_InventarioDetalhe::B_DesfazFinalizacaoClick);
    addCommand(column, QStringLiteral("B_VisualizarFechamento"), &TF_InventarioDetalhe::B_VisualizarFechamentoClick);
    layout->addStretch();
    // Column 1 across both rows, beside the header and the item area. The cast relies on the
    // constructor having given the parent a QGridLayout.
    static_cast<QGridLayout *>(parent->layout())->addWidget(column, 0, 1, 2, 1);

    // A menu entry clicks its button instead of calling the handler, so both take the same path,
    // and a disabled button ignores the click. This has to follow the addCommand calls, which
    // create the buttons.
    for (const auto &[item, command] : kItemMenu)
        connect(popupItem(item), &QAction::triggered, button(QLatin1String(command)), &QToolButton::click);
}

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
    products_ = new ProductItems(*this, productPanel_);
    addresses_ = new AddressItems(*this, addressPanel_);
    for (ItemList *list : {static_cast<ItemList *>(products_), static_cast<ItemList *>(addresses_)}) {
        // The list is built with its panel as the grid's parent, so the parent's layout is the one
        // made by the lambda above.
        static_cast<QWidget *>(list->grid().parent())->layout()->addWidget(&list->grid());
        list->grid().view()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list->grid().view(), &QWidget::customContextMenuRequested, this, [this, list](const QPoint &at) {
            PopupMenu2()->popup(list->grid().view()->viewport()->mapToGlobal(at));
        });
        // The list decides on deletion for its current row, which can overrule what
        // enableItemCommands set for the state. Button and menu entry are changed together so that
        // they do not disagree.
        connect(list, &ItemList::deleteAllowed, this, [this](bool allowed) {
            button(QStringLiteral("B_ExcluirItem"))->setEnabled(allowed);
            popupItem("Exclui1")->setEnabled(allowed);
        });
    }
    MostraPainelItens(false);
}

// ---- header ----

HeaderContext TF_InventarioDetalhe::headerContext()
{
    return {list_.utiliza_data_base, CB_CustoMedio()->currentIndex(), [this] { Panel1_->focusOperation(); }};
}

// Without an open table or a current row the answer is false, so products are the default mode.
bool TF_InventarioDetalhe::addressMode() const
{
    return MainTable && MainTable->isActive() && !MainTable->isEmpty()
           && MainTable->fieldByName(QStringLiteral("REALIZAR_CONTAGEM_ENDERECO")).asFloat() != 0;
}

// Chosen afresh at each call, so after the header changes the operation the next command already
// works on the other list. Do not keep the reference across such a change.
ItemList &TF_InventarioDetalhe::items() const
{
    return addressMode() ? static_cast<ItemList &>(*addresses_) : static_cast<ItemList &>(*products_);
}

// ---- enabling ----

void TF_InventarioDetalhe::reopenItemsOfMode()
{
    if (addressMode())
        addresses_->reopen();
    else
        products_->reopen();
}

// In state 0 the items can be edited and the count started. In state 1 adding, removing and the
// start button, which then deactivates, stay on, and finishing needs at least one row. In state 2
// only undoing the finish is left, and any other value turns all of these off.
void TF_InventarioDetalhe::enableItemCommands(int situacao)
{
    const auto enable = [this](const char *name, bool enabled) { button(QLatin1String(name))->setEnabled(enabled); };
    enable("B_IncluirItem", situacao == 0 || situacao == 1);
    enable("B_AlterarItem", situacao == 0);
    enable("B_ExcluirItem", situacao == 0 || situacao == 1);
    enable("B_IncluirVarios", situacao == 0);
    enable("B_IniciarContagem", situacao == 0 || situacao == 1);
    enable("B_FinalizarContagem", situacao == 1 && items().hasRows());
    enable("B_DesfazFinalizacao", situacao == 2);
    // Copies the buttons' state to the menu, so it has to come after the last button is set.
    for (const auto &[item, command] : kItemMenu)
        popupItem(item)->setEnabled(button(QLatin1String(command))->isEnabled());
}

// Needs MainTable open on the inventory's row, and the item list loaded if the finish button and
// the header keys are to come out right, because both depend on whether the list has rows.
void TF_InventarioDetalhe::AtualizaControles(int situacao)
{
    const auto value = [this](const char *name) -> db::Field & { return MainTable->fieldByName(QLatin1String(name)); };
    enableItemCommands(situacao);
    Panel1_->enableForState(situacao);
    const bool palletOrAddress =
        value("REALIZAR_CONTAGEM_PALLET").asFloat() != 0 || value("REALIZAR_CONTAGEM_ENDERECO").asFloat() != 0;
    // Reads back the undo button that enableItemCommands has just set, so that call must come
    // first. A pallet count in state 2 without barcode reads shows this button; the same count
    // with barcode reads hides it.
    button(QStringLiteral("B_VisualizarFechamento"))
        ->setVisible(palletOrAddress && button(QStringLiteral("B_DesfazFinalizacao"))->isEnabled()
                     && value("REALIZADA_LEITURA_CODBAR").asFloat() == 0);
    HabilitaCabecalho();
}

void TF_InventarioDetalhe::HabilitaCabecalho()
{
    // A single listed item closes the header's keys, so this has to run again once a list has been
    // reloaded.
    Panel1_->enableKeys(!items().hasRows());
}

void TF_InventarioDetalhe::MostraPainelItens(bool addressMode)
{
    addressPanel_->setVisible(addressMode);
    productPanel_->setVisible(!addressMode);
    // The height limit has to be lifted again for the panel being shown; one left at 0 would stay
    // collapsed after a change of mode.
    addressPanel_->setMaximumHeight(addressMode ? QWIDGETSIZE_MAX : 0);
    productPanel_->setMaximumHeight(addressMode ? 0 : QWIDGETSIZE_MAX);
    button(QStringLiteral("B_IncluirVarios"))->setToolTip(tr(addressMode ? kIncludeAddressesHint : kIncludeAllProductsHint));
}

void TF_InventarioDetalhe::GravaItemPendente() { items().postPending(); }

// ---- window ----

void TF_InventarioDetalhe::focusFirstField()
{
    // When the warehouse field cannot take the focus, the grid of the current mode gets it; if
    // that cannot either, the focus stays where it is.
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
    Panel1_->bind(MainTable);
    MostraPainelItens(false);
    if (MainTable && MainTable->isActive()) {
        const int situacao = int(MainTable->fieldByName(QStringLiteral("SITUACAO")).asInteger());
        if (addressMode())
            showAddresses(situacao);
        else {
            // Products are loaded before the controls are set, because the finish button and the
            // header keys look at the rows. Addresses go the other way round in showAddresses.
            products_->reopen();
            AtualizaControles(situacao);
        }
    }
    products_->setGridEditing(false);
    addresses_->setGridEditing(false);
    MostraPainelItens(addressMode());
    // Comes after the panels are switched and the controls enabled, since both decide which
    // control can take the focus.
    focusFirstField();
    Panel1_->showBaseDate(list_.utiliza_data_base);
    // The stored value is used directly as the index in the list, so a stored 1 selects the second
    // entry. Reordering the entries would change what existing inventories show.
    CB_CustoMedio()->setCurrentIndex(MainTable ? int(MainTable->fieldByName(QStringLiteral("CUSTO_MEDIO")).asInteger()) : 0);
    const bool barcodeReads = MainTable && MainTable->fieldByName(QStringLiteral("REALIZADA_LEITURA_CODBAR")).asFloat() > 0;
    B_Imprimir_->setVisible(barcodeReads);
    if (barcodeReads)
        Q_PreparaDados();
}

void TF_InventarioDetalhe::showAddresses(int situacao)
{
    // The controls come first so that the reopened addresses' own rule decides on "Excluir Item".
    AtualizaControles(situacao);
    addresses_->reopen();
    // AtualizaControles ran before the addresses were loaded, so its answers for this button and
    // for the header keys may rest on an empty list. With state 1 and three addresses, this second
    // pass is what turns the button on.
    button(QStringLiteral("B_FinalizarContagem"))->setEnabled(situacao == 1 && addresses_->hasRows());
    HabilitaCabecalho();
}

void TF_InventarioDetalhe::Q_PreparaDados()
{
    // The count report of an inventory with barcode reads reads this balance in the same session.
    db::Query loader(MainTable->connection(),
                     {QStringLiteral("BEGIN"),
                      QStringLiteral("  KORVA_PCP.PKG_CONSULTA_ESTOQUE.CARREGA_REGISTROS_EST06(:custo, :data_base,"),
                      QStringLiteral("    :tabela_preco_estoque, :codigo_almoxarifado, :codigo_empresa, :linha, :grupo_sif,"),
                      QStringLiteral("    :sequencial_produto);"),
                      QStringLiteral("END;")});
    // The block has eight parameters: five are passed as zero here, and the other three come from
    // the inventory's current row, with its own DATA as the base date.
    for (const char *zero : {"custo", "tabela_preco_estoque", "linha", "grupo_sif", "sequencial_produto"})
        loader.param(QLatin1String(zero)).setAsFloat(0);
    loader.param(QStringLiteral("data_base")).setAsDateTime(MainTable->fieldByName(QStringLiteral("DATA")).asDateTime());
    loader.param(QStringLiteral("codigo_almoxarifado"))
        .setAsFloat(MainTable->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat());
    loader.param(QStringLiteral("codigo_empresa")).setAsFloat(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    loader.execSQL();
}

bool TF_InventarioDetalhe::FormClose()
{
    // The row being typed is posted before the base class acts, here and in the two commands
    // below. If posting throws, the base step is not reached, so the window does not go on to
    // close.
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
    GravaItemPendente();
    TF_DetailGrid5::B_GravaClick();
}

void TF_InventarioDetalhe::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(tr("Detalhes do Inventário"));
    // The print button is the first control the constructor makes, so without it there is nothing
    // here to caption yet.
    if (!B_Imprimir_)
        return;
    B_Imprimir_->setText(tr("&Imprimir"));
    B_Imprimir_->setToolTip(tr("Imprimir a Contagem"));
    Panel1_->retranslate();
    for (const Caption &hint : kCommandHints)
        button(QLatin1String(hint.name))->setToolTip(tr(hint.text));
    for (const Caption &caption : kCommandCaptions)
        button(QLatin1String(caption.name))->setText(tr(caption.text));
    // Called for the hint of B_IncluirVarios, which depends on the mode. isVisible is false while
    // the window itself is hidden, so the call from the constructor settles on the products;
    // FormShow chooses again.
    MostraPainelItens(addressPanel_->isVisible());
}

} // namespace inventory

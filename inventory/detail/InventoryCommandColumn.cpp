/*
 * Builds a column of command buttons from a list of names and handlers, ties three grid menu
 * entries to their buttons and sets which commands are enabled. A click on a button, or on a menu
 * entry that clicks the button, runs the handler through ui::guarded. Buttons and entries are
 * found by object name, so the names in the tables here must match the list given to the
 * constructor and the actions of the menu. The buttons have no text until retranslate runs.
 */
#include "InventoryCommandColumn.h"

#include "framework/ui/ErrorGuard.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace inventory {

namespace {

struct Caption {
    const char *name;
    const char *text;
};

// "Incluir Vários" has no entry here, because its hint depends on the mode and comes from
// describeIncludeMany. QT_TRANSLATE_NOOP marks a text for extraction and leaves it as it is; tr
// looks it up when retranslate runs.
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

InventoryCommandColumn::InventoryCommandColumn(const QList<Command> &commands, QMenu &itemMenu, QWidget *parent)
    : QWidget(parent), itemMenu_(itemMenu)
{
    setObjectName(QStringLiteral("PanelBotoes"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    for (const Command &command : commands)
        addCommand(command);
    layout->addStretch();
    // The buttons must exist by now, since each entry is connected to the button found by its
    // command's name. click() does nothing on a disabled button.
    for (const auto &[item, command] : kItemMenu)
        connect(popupItem(item), &QAction::triggered, button(QLatin1String(command)), &QToolButton::click);
}

void InventoryCommandColumn::addCommand(const Command &command)
{
    auto *button = new QToolButton(this);
    button->setObjectName(command.name);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(120);
    // The handler is copied into the connection, so the command list may be a temporary.
    connect(button, &QToolButton::clicked, this, [handler = command.handler] { ui::guarded(handler); });
    layout()->addWidget(button);
}

// Null when no child has the name, so the name must be one the column was built with.
QToolButton *InventoryCommandColumn::button(const QString &name) const { return findChild<QToolButton *>(name); }

QAction *InventoryCommandColumn::popupItem(const char *name) const
{
    for (QAction *action : itemMenu_.actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

// An Iniciado inventory without items gets include, delete and start enabled, and modify, include
// many, finalize and undo disabled; with items, finalize is enabled too. "B_VisualizarFechamento"
// is not touched here.
void InventoryCommandColumn::enableForState(InventoryState situacao, bool hasItems)
{
    const auto enable = [this](const char *name, bool enabled) { button(QLatin1String(name))->setEnabled(enabled); };
    enable("B_IncluirItem", situacao != InventoryState::Finalizado);
    enable("B_AlterarItem", situacao == InventoryState::Pendente);
    enable("B_ExcluirItem", situacao != InventoryState::Finalizado);
    enable("B_IncluirVarios", situacao == InventoryState::Pendente);
    enable("B_IniciarContagem", situacao != InventoryState::Finalizado);
    enable("B_FinalizarContagem", situacao == InventoryState::Iniciado && hasItems);
    enable("B_DesfazFinalizacao", situacao == InventoryState::Finalizado);
    // Runs after the buttons are set, as each entry copies its button's state.
    for (const auto &[item, command] : kItemMenu)
        popupItem(item)->setEnabled(button(QLatin1String(command))->isEnabled());
}

// Button and entry are set together so that they agree. The next enableForState overwrites both,
// so a list's own rule has to be applied after it.
void InventoryCommandColumn::allowDelete(bool allowed)
{
    button(QStringLiteral("B_ExcluirItem"))->setEnabled(allowed);
    popupItem("Exclui1")->setEnabled(allowed);
}

void InventoryCommandColumn::describeIncludeMany(bool addressMode)
{
    // Kept so that retranslate can give the hint of the same mode in the new language.
    addressMode_ = addressMode;
    button(QStringLiteral("B_IncluirVarios"))->setToolTip(tr(addressMode ? kIncludeAddressesHint : kIncludeAllProductsHint));
}

void InventoryCommandColumn::retranslate()
{
    for (const Caption &hint : kCommandHints)
        button(QLatin1String(hint.name))->setToolTip(tr(hint.text));
    for (const Caption &caption : kCommandCaptions)
        button(QLatin1String(caption.name))->setText(tr(caption.text));
    describeIncludeMany(addressMode_);
}

} // namespace inventory

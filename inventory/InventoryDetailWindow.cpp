#include "InventoryDetailWindow.h"

#include "AddressItems.h"
#include "Captions.h"
#include "InventoryListWindow.h"
#include "ProductItems.h"
#include "RelFechamentoContagemInventario.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/SqlLiteral.h"
#include "dbservices/DatabaseRoutines.h"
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

constexpr int kHeaderHeightWithBaseDate = 202;
constexpr int kHeaderHeight = 174;

struct Caption {
    const char *name;
    const char *text;
};

const Caption kCaptions[] = {
    {"L_Codigo", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Código")},
    {"L_Almoxarifado", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Almoxarifado")},
    {"L_Data", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Data")},
    {"L_Inicio", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Início")},
    {"L_Fim", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Fim")},
    {"L_DataBaseEstoque", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Data Base Estoque")},
    {"L_CustoMedio", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Custo Medio")},
    {"L_Operacao", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Operação")},
    {"L_Motivo", QT_TRANSLATE_NOOP("inventory::TF_InventarioDetalhe", "Motivo")}};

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

bool canTakeFocus(const QWidget *widget) { return widget && widget->isEnabled() && widget->isVisible(); }

// Enabled edits have the window colour, disabled ones the button face.
void setEditable(QWidget *edit, bool enabled)
{
    edit->setEnabled(enabled);
    edit->setBackgroundRole(enabled ? QPalette::Base : QPalette::Button);
}

} // namespace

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
    createHeaderPanel(clientArea());
    createCommandColumn(clientArea());
    createItemArea(clientArea());
    auto *itemArea = new QVBoxLayout;
    itemArea->addWidget(productPanel_);
    itemArea->addWidget(addressPanel_);
    body->addWidget(Panel1_, 0, 0);
    body->addLayout(itemArea, 1, 0);
    body->setRowStretch(1, 1);
    body->setColumnStretch(0, 1);
    FirstTabField = E_Almoxarifado_;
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

QToolButton *TF_InventarioDetalhe::button(const QString &name) const { return findChild<QToolButton *>(name); }

QAction *TF_InventarioDetalhe::popupItem(const char *name) const
{
    for (QAction *action : PopupMenu2()->actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

void TF_InventarioDetalhe::createHeaderPanel(QWidget *parent)
{
    Panel1_ = new QWidget(parent);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    Panel1_->setFixedHeight(kHeaderHeight);
    auto *grid = new QGridLayout(Panel1_);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setVerticalSpacing(2);
    const auto caption = [&](const char *name) {
        auto *label = new QLabel(Panel1_);
        label->setObjectName(QLatin1String(name));
        captions_ << label;
        return label;
    };
    const auto text = [&](const QString &field, bool bold) {
        auto *label = new framework::DBText(field, Panel1_);
        label->setObjectName(QStringLiteral("T_") + field);
        if (bold) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        }
        texts_ << label;
        return label;
    };
    const auto edit = [&](const QString &name, const QString &field) {
        auto *line = new framework::DBEdit(field, Panel1_);
        line->setObjectName(name);
        line->setMaximumWidth(110);
        edits_ << line;
        return line;
    };
    const auto searchButton = [&](const QString &name, void (TF_InventarioDetalhe::*handler)()) {
        auto *button = new QToolButton(Panel1_);
        button->setObjectName(name);
        button->setText(QStringLiteral("..."));
        connect(button, &QToolButton::clicked, this, [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
        return button;
    };
    const auto codes = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this);

    grid->addWidget(caption("L_Codigo"), 0, 0);
    grid->addWidget(text(QStringLiteral("ID_INVENTARIO"), true), 0, 1);

    E_Almoxarifado_ = edit(QStringLiteral("E_Almoxarifado"), QStringLiteral("CODIGO_ALMOXARIFADO"));
    E_Almoxarifado_->setValidator(codes);
    B_Almoxarifado_ = searchButton(QStringLiteral("B_Almoxarifado"), &TF_InventarioDetalhe::searchWarehouse);
    grid->addWidget(caption("L_Almoxarifado"), 1, 0);
    grid->addWidget(E_Almoxarifado_, 1, 1);
    grid->addWidget(B_Almoxarifado_, 1, 2);
    grid->addWidget(text(QStringLiteral("NOME_ALMOXARIFADO"), true), 1, 3);

    auto *date = edit(QStringLiteral("E_Data"), QStringLiteral("DATA"));
    date->setReadOnly(true);
    date->setFocusPolicy(Qt::ClickFocus);
    date->setMaximumWidth(160);
    grid->addWidget(caption("L_Data"), 2, 0);
    grid->addWidget(date, 2, 1);

    situationGroup_ = new QGroupBox(Panel1_);
    situationGroup_->setObjectName(QStringLiteral("GB_SituacaoContagem"));
    auto *situation = new QGridLayout(situationGroup_);
    framework::DBText *state = text(QStringLiteral("DESCRICAO_SITUACAO"), true);
    QFont large = state->font();
    large.setPointSize(large.pointSize() + 6);
    state->setFont(large);
    state->setStyleSheet(QStringLiteral("color: maroon"));
    situation->addWidget(state, 0, 0, 1, 2);
    situation->addWidget(caption("L_Inicio"), 1, 0);
    situation->addWidget(text(QStringLiteral("DATA_INICIO_CONTAGEM"), false), 1, 1);
    situation->addWidget(caption("L_Fim"), 2, 0);
    situation->addWidget(text(QStringLiteral("DATA_FIM_CONTAGEM"), false), 2, 1);
    grid->addWidget(situationGroup_, 0, 4, 4, 1);

    baseDateRow_ = new QWidget(Panel1_);
    baseDateRow_->setObjectName(QStringLiteral("baseDateRow"));
    auto *baseDate = new QHBoxLayout(baseDateRow_);
    baseDate->setContentsMargins(0, 0, 0, 0);
    E_DataBaseEstoque_ = new framework::DBEdit(QStringLiteral("DATA_BASE_ESTOQUE"), baseDateRow_);
    E_DataBaseEstoque_->setObjectName(QStringLiteral("E_DataBaseEstoque"));
    E_DataBaseEstoque_->setInputMask(QStringLiteral("99/99/9999 99:99:99;_"));
    E_DataBaseEstoque_->setMinimumWidth(160);
    edits_ << E_DataBaseEstoque_;
    auto *baseDateCaption = new QLabel(baseDateRow_);
    baseDateCaption->setObjectName(QStringLiteral("L_DataBaseEstoque"));
    captions_ << baseDateCaption;
    baseDate->addWidget(baseDateCaption);
    baseDate->addWidget(E_DataBaseEstoque_);
    baseDate->addStretch();
    grid->addWidget(baseDateRow_, 3, 0, 1, 4);

    CB_CustoMedio_ = new QComboBox(Panel1_);
    CB_CustoMedio_->setObjectName(QStringLiteral("CB_CustoMedio"));
    CB_CustoMedio_->addItems({QString(), QString()});
    connect(CB_CustoMedio_, &QComboBox::activated, this, [this](int index) {
        ui::guarded([&] {
            if (MainTable && MainTable->isEditing())
                MainTable->fieldByName(QStringLiteral("CUSTO_MEDIO")).setValue(index);
        });
    });
    grid->addWidget(caption("L_CustoMedio"), 4, 0);
    grid->addWidget(CB_CustoMedio_, 4, 1, 1, 3);

    E_Operacao_ = edit(QStringLiteral("E_Operacao"), QStringLiteral("CODIGO_OPERACAO"));
    E_Operacao_->setValidator(codes);
    B_Operacao_ = searchButton(QStringLiteral("B_Operacao"), &TF_InventarioDetalhe::searchOperation);
    grid->addWidget(caption("L_Operacao"), 5, 0);
    grid->addWidget(E_Operacao_, 5, 1);
    grid->addWidget(B_Operacao_, 5, 2);
    grid->addWidget(text(QStringLiteral("DESCRICAO_OPERACAO"), true), 5, 3, 1, 2);

    E_Motivo_ = edit(QStringLiteral("E_Motivo"), QStringLiteral("ID_MOTIVO_INVENTARIO"));
    E_Motivo_->setValidator(codes);
    B_Motivo_ = searchButton(QStringLiteral("B_Motivo"), &TF_InventarioDetalhe::searchMotive);
    grid->addWidget(caption("L_Motivo"), 6, 0);
    grid->addWidget(E_Motivo_, 6, 1);
    grid->addWidget(B_Motivo_, 6, 2);
    grid->addWidget(text(QStringLiteral("DESCRICAO_MOTIVO"), true), 6, 3, 1, 2);

    framework::DBText *kind = text(QStringLiteral("TIPOOPERACAO"), true);
    kind->setFont(large);
    kind->setAlignment(Qt::AlignCenter);
    grid->addWidget(kind, 7, 0, 1, 5);
    grid->setColumnStretch(3, 1);

    setOnExit(E_Almoxarifado_, [this] { warehouseExit(); });
    setOnExit(E_Operacao_, [this] { operationExit(); });
    setOnExit(E_Motivo_, [this] { motiveExit(); });
    const auto f3 = [this](QWidget *edit, QToolButton *button, bool onlyWhenUsable) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F3), edit, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, button, [button, onlyWhenUsable] {
            if (!onlyWhenUsable || (button->isEnabled() && button->isVisible()))
                button->click();
        });
    };
    f3(E_Almoxarifado_, B_Almoxarifado_, true);
    f3(E_Operacao_, B_Operacao_, false);
    f3(E_Motivo_, B_Motivo_, false);
}

QToolButton *TF_InventarioDetalhe::addCommand(QWidget *parent, const QString &name, void (TF_InventarioDetalhe::*handler)())
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(120);
    connect(button, &QToolButton::clicked, this, [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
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
    static_cast<QGridLayout *>(parent->layout())->addWidget(column, 0, 1, 2, 1);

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
        static_cast<QWidget *>(list->grid().parent())->layout()->addWidget(&list->grid());
        list->grid().view()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list->grid().view(), &QWidget::customContextMenuRequested, this, [this, list](const QPoint &at) {
            PopupMenu2()->popup(list->grid().view()->viewport()->mapToGlobal(at));
        });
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
    return {list_.utiliza_data_base, CB_CustoMedio_->currentIndex(), [this] { focusOperation(); }};
}

void TF_InventarioDetalhe::focusOperation()
{
    if (canTakeFocus(E_Operacao_))
        E_Operacao_->setFocus();
}

bool TF_InventarioDetalhe::addressMode() const
{
    return MainTable && MainTable->isActive() && !MainTable->isEmpty()
           && MainTable->fieldByName(QStringLiteral("REALIZAR_CONTAGEM_ENDERECO")).asFloat() != 0;
}

ItemList &TF_InventarioDetalhe::items() const
{
    return addressMode() ? static_cast<ItemList &>(*addresses_) : static_cast<ItemList &>(*products_);
}

void TF_InventarioDetalhe::bindHeader()
{
    for (framework::DBEdit *edit : std::as_const(edits_))
        edit->setQuery(MainTable);
    for (framework::DBText *text : std::as_const(texts_))
        text->setQuery(MainTable);
}

QVariant TF_InventarioDetalhe::searchHeaderCode(QWidget *edit, const QString &sql, int resultField, int defaultField,
                                                int defaultOperator)
{
    edit->setFocus();
    framework::TF_PesquisaGlobal5 dialog(this);
    return dialog.Open(sql, resultField, defaultField, defaultOperator, framework::pgWordSearch, QString());
}

void TF_InventarioDetalhe::searchWarehouse()
{
    const QVariant code = searchHeaderCode(
        E_Almoxarifado_,
        QStringLiteral("SELECT /*PRG #8262*/ NOME \"Almoxarifado\", CODIGO_ALMOXARIFADO \"Código\""
                       "  FROM KORVA_MAT.V_ALMOXARIFADO"
                       " WHERE KORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
        2, 1, 1);
    if (db::isNull(code))
        return;
    MainTable->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setAsString(code.toString());
    warehouseExit();
}

void TF_InventarioDetalhe::searchOperation()
{
    const QVariant code = searchHeaderCode(E_Operacao_,
                                           QStringLiteral("SELECT CODIGO_OPERACAO \"Código\", DESCRICAO \"Descrição\""
                                                          "  FROM KORVA_PCP.OPERACAO_INVENTARIO WHERE ATIVO = 1"),
                                           1, 2, 3);
    if (db::isNull(code))
        return;
    MainTable->fieldByName(QStringLiteral("CODIGO_OPERACAO")).setValue(code.toDouble());
    operationExit();
}

void TF_InventarioDetalhe::searchMotive()
{
    const QVariant code = searchHeaderCode(
        E_Motivo_,
        QStringLiteral("SELECT ID_MOTIVO_INVENTARIO \"Código\", DESCRICAO \"Descrição\""
                       "  FROM KORVA_PCP.MOTIVO_INVENTARIO WHERE ATIVO = 1 AND TIPO_OPERACAO = ")
            + db::quotedLiteral(MainTable->fieldByName(QStringLiteral("TIPO_OPERACAO")).asString()),
        1, 2, 3);
    if (db::isNull(code))
        return;
    MainTable->fieldByName(QStringLiteral("ID_MOTIVO_INVENTARIO")).setValue(code.toDouble());
    motiveExit();
}

void TF_InventarioDetalhe::warehouseExit()
{
    if (!MainTable || !MainTable->isEditing())
        return;
    const auto set = [this](const char *name, const QVariant &value) {
        MainTable->fieldByName(QLatin1String(name)).setValue(value);
    };
    const QString code = MainTable->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asString();
    if (wholeNumberOf(code) == 0) {
        set("NOME_ALMOXARIFADO", {});
        set("ALMOXARIFADO", {});
        return;
    }
    const QVariant name = korva::RetornaValorCampo(QStringLiteral("KORVA_MAT.V_ALMOXARIFADO"), QStringLiteral("nome"),
                                                   QStringLiteral("codigo_almoxarifado"), code, QString());
    if (db::isNull(name)) {
        ui::showInformation(tr("Almoxarifado não cadastrado ou inativo no Sistema!"));
        set("NOME_ALMOXARIFADO", {});
        set("CODIGO_ALMOXARIFADO", {});
        set("ALMOXARIFADO", {});
        if (canTakeFocus(E_Almoxarifado_))
            E_Almoxarifado_->setFocus();
        throw db::Abort();
    }
    set("NOME_ALMOXARIFADO", name);
    set("ALMOXARIFADO", code + QStringLiteral(" - ") + name.toString());
}

void TF_InventarioDetalhe::operationExit()
{
    if (!MainTable || !MainTable->isEditing())
        return;
    const auto set = [this](const char *name, const QVariant &value) {
        MainTable->fieldByName(QLatin1String(name)).setValue(value);
    };
    const int code = wholeNumberOf(MainTable->fieldByName(QStringLiteral("CODIGO_OPERACAO")).asString());
    const auto clear = [&] {
        set("TIPO_OPERACAO", {});
        set("DESCRICAO_OPERACAO", {});
        set("TIPOOPERACAO", {});
        MostraPainelItens(false);
    };
    if (code == 0) {
        clear();
        return;
    }
    db::Query operation(korva::kDataBase,
                        {QStringLiteral("SELECT descricao,"),
                         QStringLiteral("       CASE WHEN tipo_operacao = 'C' THEN 'I' ELSE upper(tipo_operacao) END letra,"),
                         QStringLiteral("       CASE tipo_operacao WHEN 'C' THEN 'CONTAGEM' WHEN 'R' THEN 'RETORNO ETIQUETA'"),
                         QStringLiteral("            WHEN 'B' THEN 'BAIXA ETIQUETA' WHEN 'P' THEN 'CORREÇÃO DE PALLET' END tipooperacao,"),
                         QStringLiteral("       NVL(realizar_contagem_pallet,0) realizar_contagem_pallet,"),
                         QStringLiteral("       NVL(realizar_contagem_endereco,0) realizar_contagem_endereco"),
                         QStringLiteral("  FROM korva_pcp.operacao_inventario"),
                         QStringLiteral(" WHERE ativo = 1 AND codigo_operacao = :codigo_operacao")});
    operation.param(QStringLiteral("codigo_operacao")).setAsFloat(code);
    operation.open();
    if (operation.isEmpty()) {
        ui::showInformation(tr("Operação não cadastrada no Sistema!"), captionInformation());
        clear();
        focusOperation();
        return;
    }
    set("TIPO_OPERACAO", operation.fieldByName(QStringLiteral("LETRA")).value());
    set("DESCRICAO_OPERACAO", operation.fieldByName(QStringLiteral("DESCRICAO")).value());
    set("TIPOOPERACAO", operation.fieldByName(QStringLiteral("TIPOOPERACAO")).value());
    const double byAddress = operation.fieldByName(QStringLiteral("REALIZAR_CONTAGEM_ENDERECO")).asFloat();
    set("REALIZAR_CONTAGEM_ENDERECO", byAddress);
    reopenItemsOfMode();
    MostraPainelItens(byAddress == 1);
}

void TF_InventarioDetalhe::motiveExit()
{
    if (!MainTable || !MainTable->isEditing())
        return;
    db::Field &description = MainTable->fieldByName(QStringLiteral("DESCRICAO_MOTIVO"));
    const QString code = MainTable->fieldByName(QStringLiteral("ID_MOTIVO_INVENTARIO")).asString();
    if (wholeNumberOf(code) == 0) {
        description.clear();
        return;
    }
    const QVariant found = korva::RetornaValorCampo(
        QStringLiteral("KORVA_PCP.MOTIVO_INVENTARIO"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_MOTIVO_INVENTARIO"),
        code,
        QStringLiteral("ATIVO = 1 and TIPO_OPERACAO = ")
            + db::quotedLiteral(MainTable->fieldByName(QStringLiteral("TIPO_OPERACAO")).asString()));
    if (db::isNull(found)) {
        ui::showInformation(tr("Motivo Inventário não cadastrado no Sistema!"), captionInformation());
        description.clear();
        if (canTakeFocus(E_Motivo_))
            E_Motivo_->setFocus();
        throw db::Abort();
    }
    description.setValue(found);
}

// ---- enabling ----

void TF_InventarioDetalhe::reopenItemsOfMode()
{
    if (addressMode())
        addresses_->reopen();
    else
        products_->reopen();
}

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
    for (const auto &[item, command] : kItemMenu)
        popupItem(item)->setEnabled(button(QLatin1String(command))->isEnabled());
}

void TF_InventarioDetalhe::AtualizaControles(int situacao)
{
    const auto value = [this](const char *name) -> db::Field & { return MainTable->fieldByName(QLatin1String(name)); };
    setEditable(E_DataBaseEstoque_, situacao == 0 || value("DATA_BASE_ESTOQUE").isNull());
    enableItemCommands(situacao);
    Panel1_->setEnabled(situacao != 2);
    setEditable(E_Motivo_, situacao == 0);
    B_Motivo_->setEnabled(situacao == 0);
    const bool palletOrAddress =
        value("REALIZAR_CONTAGEM_PALLET").asFloat() != 0 || value("REALIZAR_CONTAGEM_ENDERECO").asFloat() != 0;
    button(QStringLiteral("B_VisualizarFechamento"))
        ->setVisible(palletOrAddress && button(QStringLiteral("B_DesfazFinalizacao"))->isEnabled()
                     && value("REALIZADA_LEITURA_CODBAR").asFloat() == 0);
    HabilitaCabecalho();
}

void TF_InventarioDetalhe::HabilitaCabecalho()
{
    const bool noItems = !items().hasRows();
    setEditable(E_Almoxarifado_, noItems);
    B_Almoxarifado_->setEnabled(noItems);
    setEditable(E_Operacao_, noItems);
    B_Operacao_->setEnabled(noItems);
}

void TF_InventarioDetalhe::MostraPainelItens(bool addressMode)
{
    addressPanel_->setVisible(addressMode);
    productPanel_->setVisible(!addressMode);
    addressPanel_->setMaximumHeight(addressMode ? QWIDGETSIZE_MAX : 0);
    productPanel_->setMaximumHeight(addressMode ? 0 : QWIDGETSIZE_MAX);
    button(QStringLiteral("B_IncluirVarios"))->setToolTip(tr(addressMode ? kIncludeAddressesHint : kIncludeAllProductsHint));
}

void TF_InventarioDetalhe::GravaItemPendente() { items().postPending(); }

// ---- window ----

void TF_InventarioDetalhe::focusFirstField()
{
    if (canTakeFocus(E_Almoxarifado_)) {
        E_Almoxarifado_->setFocus();
        return;
    }
    ItemList &list = items();
    if (canTakeFocus(&list.grid()))
        list.grid().view()->setFocus();
}

void TF_InventarioDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    bindHeader();
    MostraPainelItens(false);
    if (MainTable && MainTable->isActive()) {
        const int situacao = int(MainTable->fieldByName(QStringLiteral("SITUACAO")).asInteger());
        if (addressMode())
            showAddresses(situacao);
        else {
            products_->reopen();
            AtualizaControles(situacao);
        }
    }
    products_->setGridEditing(false);
    addresses_->setGridEditing(false);
    MostraPainelItens(addressMode());
    focusFirstField();
    baseDateRow_->setVisible(list_.utiliza_data_base);
    Panel1_->setFixedHeight(list_.utiliza_data_base ? kHeaderHeightWithBaseDate : kHeaderHeight);
    CB_CustoMedio_->setCurrentIndex(MainTable ? int(MainTable->fieldByName(QStringLiteral("CUSTO_MEDIO")).asInteger()) : 0);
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
    button(QStringLiteral("B_FinalizarContagem"))->setEnabled(situacao == 1 && addresses_->hasRows());
    HabilitaCabecalho();
}

void TF_InventarioDetalhe::Q_PreparaDados()
{
    // The count report of an inventory with barcode reads reads this balance in the same session.
    db::Query loader(korva::kDataBase,
                     {QStringLiteral("BEGIN"),
                      QStringLiteral("  KORVA_PCP.PKG_CONSULTA_ESTOQUE.CARREGA_REGISTROS_EST06(:custo, :data_base,"),
                      QStringLiteral("    :tabela_preco_estoque, :codigo_almoxarifado, :codigo_empresa, :linha, :grupo_sif,"),
                      QStringLiteral("    :sequencial_produto);"),
                      QStringLiteral("END;")});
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
    if (!B_Imprimir_)
        return;
    B_Imprimir_->setText(tr("&Imprimir"));
    B_Imprimir_->setToolTip(tr("Imprimir a Contagem"));
    for (QLabel *label : std::as_const(captions_))
        for (const Caption &caption : kCaptions)
            if (label->objectName() == QLatin1String(caption.name))
                label->setText(tr(caption.text));
    for (const Caption &hint : kCommandHints)
        button(QLatin1String(hint.name))->setToolTip(tr(hint.text));
    for (const Caption &caption : kCommandCaptions)
        button(QLatin1String(caption.name))->setText(tr(caption.text));
    situationGroup_->setTitle(tr("Situação Contagem"));
    CB_CustoMedio_->setItemText(0, tr("Tabela Custo"));
    CB_CustoMedio_->setItemText(1, tr("Custo Medio Anterior"));
    MostraPainelItens(addressPanel_->isVisible());
}

} // namespace inventory

/*
 * Lays out the header fields of an inventory and turns typed or searched codes into names stored
 * in the header row. bind gives the panel the query its edits and texts work on; before that the
 * three exit methods return at once, while enableForState needs it. A search button writes the
 * chosen code to the query and calls the same exit method that leaving the field runs, so both
 * paths end in one lookup. An operation also sets the counting mode, and two hooks let the owner
 * reopen and show the matching items.
 */
#include "InventoryHeaderPanel.h"

#include "HeaderRules.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/SqlLiteral.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/forms/CommandBinding.h"
#include "framework/forms/FieldEdit.h"
#include "framework/search/OrderedSearchDialog.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"
#include "inventory/core/Captions.h"
#include "inventory/core/ShownNames.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QToolButton>

namespace inventory {

namespace {


// The base-date row accounts for 28 pixels: 202 with it, 174 without.
constexpr int kHeaderHeightWithBaseDate = 202;
constexpr int kHeaderHeight = 174;

struct Caption {
    const char *name;
    const char *text;
};

// Keyed by the label's object name. A new caption needs an entry here, or retranslate leaves its
// label blank.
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

// Enabled edits have the window colour, disabled ones the button face.
void setEditable(QWidget *edit, bool enabled)
{
    edit->setEnabled(enabled);
    edit->setBackgroundRole(enabled ? QPalette::Base : QPalette::Button);
}

} // namespace

// Qt reports a widget as disabled or invisible when a parent is, so a field inside a disabled
// panel is refused as well. Null gives false.
bool canTakeFocus(const QWidget *widget) { return widget && widget->isEnabled() && widget->isVisible(); }

// Builds the controls without data or language: captions and combo texts stay blank until
// retranslate, and no header is attached until bind.
InventoryHeaderPanel::InventoryHeaderPanel(Hooks hooks, QWidget *parent) : QWidget(parent), hooks_(std::move(hooks))
{

    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(kHeaderHeight);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setVerticalSpacing(2);
    const auto caption = [&](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        captions_ << label;
        return label;
    };
    // Texts join texts_ and the edits below join edits_, the two lists that bind goes through. A
    // field made without these helpers has to be added by hand, or it would not get the query.
    const auto text = [&](const QString &field, bool bold) {
        auto *label = new framework::DBText(field, this);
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
        auto *line = new framework::DBEdit(field, this);
        line->setObjectName(name);
        line->setMaximumWidth(110);
        edits_ << line;
        return line;
    };
    const auto searchButton = [&](const QString &name, void (InventoryHeaderPanel::*handler)()) {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(QStringLiteral("..."));
        framework::bindCommand(button, this, handler);
        return button;
    };
    // At most nine digits, so the largest code, 999999999, still fits the int that operationExit
    // keeps it in. An empty field passes too, which lets a code be removed.
    const auto codes = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this);

    grid->addWidget(caption("L_Codigo"), 0, 0);
    grid->addWidget(text(QStringLiteral("ID_INVENTARIO"), true), 0, 1);

    E_Almoxarifado_ = edit(QStringLiteral("E_Almoxarifado"), QStringLiteral("CODIGO_ALMOXARIFADO"));
    E_Almoxarifado_->setValidator(codes);
    B_Almoxarifado_ = searchButton(QStringLiteral("B_Almoxarifado"), &InventoryHeaderPanel::searchWarehouse);
    grid->addWidget(caption("L_Almoxarifado"), 1, 0);
    grid->addWidget(E_Almoxarifado_, 1, 1);
    grid->addWidget(B_Almoxarifado_, 1, 2);
    grid->addWidget(text(QStringLiteral("NOME_ALMOXARIFADO"), true), 1, 3);

    auto *date = edit(QStringLiteral("E_Data"), QStringLiteral("DATA"));
    // Shown but not typed: the field is read-only and takes the focus by a mouse click alone, so
    // Tab passes over it.
    date->setReadOnly(true);
    date->setFocusPolicy(Qt::ClickFocus);
    date->setMaximumWidth(160);
    grid->addWidget(caption("L_Data"), 2, 0);
    grid->addWidget(date, 2, 1);

    situationGroup_ = new QGroupBox(this);
    situationGroup_->setObjectName(QStringLiteral("GB_SituacaoContagem"));
    auto *situation = new QGridLayout(situationGroup_);
    framework::DBText *state = text(QStringLiteral("DESCRICAO_SITUACAO"), true);
    state->setDisplay(shownName);
    // Six points above the label's own size, so 9 becomes 15. The operation kind at the bottom of
    // the panel uses the same font.
    QFont large = state->font();
    large.setPointSize(large.pointSize() + 6);
    state->setFont(large);
    // Its text arrives with the row: the line's height is kept from the start.
    state->setMinimumHeight(QFontMetrics(large).height());
    state->setStyleSheet(QStringLiteral("color: maroon"));
    situation->addWidget(state, 0, 0, 1, 2);
    situation->addWidget(caption("L_Inicio"), 1, 0);
    situation->addWidget(text(QStringLiteral("DATA_INICIO_CONTAGEM"), false), 1, 1);
    situation->addWidget(caption("L_Fim"), 2, 0);
    situation->addWidget(text(QStringLiteral("DATA_FIM_CONTAGEM"), false), 2, 1);
    // Down to the cost row, so that the large state keeps its height also when the base-date row is hidden.
    grid->addWidget(situationGroup_, 0, 4, 5, 1);

    // A widget of its own, so that showBaseDate can hide caption and edit in one step.
    baseDateRow_ = new QWidget(this);
    baseDateRow_->setObjectName(QStringLiteral("baseDateRow"));
    auto *baseDate = new QHBoxLayout(baseDateRow_);
    baseDate->setContentsMargins(0, 0, 0, 0);
    // Made without the edit helper because its parent is the row and not the panel; hence the edit
    // and its caption are added to the lists by hand.
    E_DataBaseEstoque_ = new framework::DBEdit(QStringLiteral("DATA_BASE_ESTOQUE"), baseDateRow_);
    E_DataBaseEstoque_->setObjectName(QStringLiteral("E_DataBaseEstoque"));
    // Each 9 takes a required digit, and the part after the semicolon shows the positions still
    // blank as underscores.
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

    CB_CustoMedio_ = new QComboBox(this);
    CB_CustoMedio_->setObjectName(QStringLiteral("CB_CustoMedio"));
    // Two blank entries hold the places until retranslate writes their texts. The index itself is
    // what CUSTO_MEDIO stores, 0 or 1, so the order must not change.
    CB_CustoMedio_->addItems({QString(), QString()});
    // activated comes from the user's choice and not from setCurrentIndex, so the window can show
    // a stored value without writing it back to the header.
    connect(CB_CustoMedio_, &QComboBox::activated, this, [this](int index) {
        ui::guarded([&] {
            if (header_ && header_->isEditing())
                header_->fieldByName(QStringLiteral("CUSTO_MEDIO")).setValue(index);
        });
    });
    grid->addWidget(caption("L_CustoMedio"), 4, 0);
    grid->addWidget(CB_CustoMedio_, 4, 1, 1, 3);

    E_Operacao_ = edit(QStringLiteral("E_Operacao"), QStringLiteral("CODIGO_OPERACAO"));
    E_Operacao_->setValidator(codes);
    B_Operacao_ = searchButton(QStringLiteral("B_Operacao"), &InventoryHeaderPanel::searchOperation);
    grid->addWidget(caption("L_Operacao"), 5, 0);
    grid->addWidget(E_Operacao_, 5, 1);
    grid->addWidget(B_Operacao_, 5, 2);
    grid->addWidget(text(QStringLiteral("DESCRICAO_OPERACAO"), true), 5, 3, 1, 2);

    E_Motivo_ = edit(QStringLiteral("E_Motivo"), QStringLiteral("ID_MOTIVO_INVENTARIO"));
    E_Motivo_->setValidator(codes);
    B_Motivo_ = searchButton(QStringLiteral("B_Motivo"), &InventoryHeaderPanel::searchMotive);
    grid->addWidget(caption("L_Motivo"), 6, 0);
    grid->addWidget(E_Motivo_, 6, 1);
    grid->addWidget(B_Motivo_, 6, 2);
    grid->addWidget(text(QStringLiteral("DESCRICAO_MOTIVO"), true), 6, 3, 1, 2);

    framework::DBText *kind = text(QStringLiteral("TIPOOPERACAO"), true);
    kind->setDisplay(shownName);
    kind->setFont(large);
    kind->setAlignment(Qt::AlignCenter);
    grid->addWidget(kind, 7, 0, 1, 5);
    grid->setColumnStretch(3, 1);

    // The widget context limits F3 to the edit that has the focus, so the three shortcuts do not
    // compete for the key.
    const auto f3 = [](QWidget *edit, QToolButton *button, bool onlyWhenUsable) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F3), edit, nullptr, nullptr, Qt::WidgetShortcut);
        // click() already ignores a disabled button; for the warehouse the flag also asks that the
        // button be visible.
        connect(shortcut, &QShortcut::activated, button, [button, onlyWhenUsable] {
            if (!onlyWhenUsable || (button->isEnabled() && button->isVisible()))
                button->click();
        });
    };
    f3(E_Almoxarifado_, B_Almoxarifado_, true);
    f3(E_Operacao_, B_Operacao_, false);
    f3(E_Motivo_, B_Motivo_, false);
}

void InventoryHeaderPanel::showBaseDate(bool shown)
{
    // The panel's height is fixed, so it has to change together with the row; otherwise the
    // remaining rows would be stretched or squeezed.
    baseDateRow_->setVisible(shown);
    setFixedHeight(shown ? kHeaderHeightWithBaseDate : kHeaderHeight);
}

void InventoryHeaderPanel::enableKeys(bool enabled)
{
    // Edit and search button are locked together. F3 is covered too, since it clicks the button,
    // so a locked code cannot be replaced through the search.
    setEditable(E_Almoxarifado_, enabled);
    B_Almoxarifado_->setEnabled(enabled);
    setEditable(E_Operacao_, enabled);
    B_Operacao_->setEnabled(enabled);
}

void InventoryHeaderPanel::enableForState(InventoryState situacao)
{
    // Reads the bound header, so bind must come first. An Iniciado inventory whose base date is
    // null can still be given one; with a date present the field is open in Pendente alone.
    setEditable(E_DataBaseEstoque_,
                situacao == InventoryState::Pendente || header_->fieldByName(QStringLiteral("DATA_BASE_ESTOQUE")).isNull());
    // Disabling the panel disables what is inside it whatever the fields' own flags say. A
    // finalized inventory without a base date is therefore closed to typing, although the
    // statement above enabled that edit.
    setEnabled(situacao != InventoryState::Finalizado);
    setEditable(E_Motivo_, situacao == InventoryState::Pendente);
    B_Motivo_->setEnabled(situacao == InventoryState::Pendente);
}

void InventoryHeaderPanel::focusOperation()
{
    if (canTakeFocus(E_Operacao_))
        E_Operacao_->setFocus();
}

void InventoryHeaderPanel::bind(db::Query *header)
{
    // The panel does not own the query. Besides the fields, it takes from it the connection for
    // the operation lookup.
    header_ = header;
    for (framework::DBEdit *edit : std::as_const(edits_))
        edit->setQuery(header);
    for (framework::DBText *text : std::as_const(texts_))
        text->setQuery(header);
}

// Field positions count from 1: the warehouse search lists the name first and the code second and
// asks for result 2, while the other two list the code first and ask for 1. A null result means
// there is no code to take over, and the callers then leave the header as it is.
QVariant InventoryHeaderPanel::searchHeaderCode(QWidget *edit, const QString &sql, int resultField, int defaultField,
                                                int defaultOperator)
{
    edit->setFocus();
    framework::TF_PesquisaGlobal5 dialog(this);
    return dialog.Open(sql, resultField, defaultField, defaultOperator, framework::pgWordSearch, QString());
}

void InventoryHeaderPanel::searchWarehouse()
{
    const QVariant code = searchHeaderCode(
        E_Almoxarifado_,
        QStringLiteral("SELECT /*PRG #8262*/ NOME \"Almoxarifado\", CODIGO_ALMOXARIFADO \"Código\""
                       "  FROM KORVA_MAT.V_ALMOXARIFADO"
                       " WHERE KORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
        2, 1, 1);
    if (db::isNull(code))
        return;
    header_->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setAsString(code.toString());
    // Writing the field from here does not leave the edit, so the exit is called by hand to check
    // the code and fill in the names.
    warehouseExit();
}

void InventoryHeaderPanel::searchOperation()
{
    const QVariant code = searchHeaderCode(E_Operacao_,
                                           QStringLiteral("SELECT CODIGO_OPERACAO \"Código\", DESCRICAO \"Descrição\""
                                                          "  FROM KORVA_PCP.OPERACAO_INVENTARIO WHERE ATIVO = 1"),
                                           1, 2, 3);
    if (db::isNull(code))
        return;
    // Replaces the code and, through the exit below, all that is derived from it: type,
    // description, kind and counting mode.
    header_->fieldByName(QStringLiteral("CODIGO_OPERACAO")).setValue(code.toDouble());
    operationExit();
}

void InventoryHeaderPanel::searchMotive()
{
    // Motives belong to an operation type, so the list is narrowed by the letter that
    // operationExit stored; after an operation of type C that letter is I. The letter goes through
    // quotedLiteral because it becomes part of the statement's text.
    const QVariant code = searchHeaderCode(
        E_Motivo_,
        QStringLiteral("SELECT ID_MOTIVO_INVENTARIO \"Código\", DESCRICAO \"Descrição\""
                       "  FROM KORVA_PCP.MOTIVO_INVENTARIO WHERE ATIVO = 1 AND TIPO_OPERACAO = ")
            + db::quotedLiteral(header_->fieldByName(QStringLiteral("TIPO_OPERACAO")).asString()),
        1, 2, 3);
    if (db::isNull(code))
        return;
    header_->fieldByName(QStringLiteral("ID_MOTIVO_INVENTARIO")).setValue(code.toDouble());
    motiveExit();
}

void InventoryHeaderPanel::warehouseExit()
{
    // A header that is not being edited is left alone, so moving through the fields of a row that
    // is merely shown writes nothing to it.
    if (!header_ || !header_->isEditing())
        return;
    const auto set = [this](const char *name, const QVariant &value) {
        header_->fieldByName(QLatin1String(name)).setValue(value);
    };
    const QString code = header_->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asString();
    // An empty or zero code means that no warehouse is chosen yet: the names are cleared without a
    // message and the caller goes on.
    if (wholeNumberOf(code) == 0) {
        set("NOME_ALMOXARIFADO", {});
        set("ALMOXARIFADO", {});
        return;
    }
    // A code 12 found under the name Central fills NOME_ALMOXARIFADO with "Central" and
    // ALMOXARIFADO with "12 - Central".
    const QVariant name = korva::RetornaValorCampo(QStringLiteral("KORVA_MAT.V_ALMOXARIFADO"), QStringLiteral("nome"),
                                                   QStringLiteral("codigo_almoxarifado"), code, QString());
    // An unknown code is removed together with both names, so the row does not keep a warehouse
    // that was not found.
    if (db::isNull(name)) {
        ui::showInformation(tr("Almoxarifado não cadastrado ou inativo no Sistema!"));
        set("NOME_ALMOXARIFADO", {});
        set("CODIGO_ALMOXARIFADO", {});
        set("ALMOXARIFADO", {});
        if (canTakeFocus(E_Almoxarifado_))
            E_Almoxarifado_->setFocus();
        // A plain return would let the calling code go on as if the warehouse had been accepted;
        // the exception skips the rest of it.
        throw db::Abort();
    }
    set("NOME_ALMOXARIFADO", name);
    set("ALMOXARIFADO", code + QStringLiteral(" - ") + name.toString());
}

void InventoryHeaderPanel::operationExit()
{
    if (!header_ || !header_->isEditing())
        return;
    const auto set = [this](const char *name, const QVariant &value) {
        header_->fieldByName(QLatin1String(name)).setValue(value);
    };
    const int code = wholeNumberOf(header_->fieldByName(QStringLiteral("CODIGO_OPERACAO")).asString());
    // Empties the texts derived from the operation and goes back to the product panel. The code
    // itself is not cleared, so after a failed lookup it can still be corrected.
    const auto clear = [&] {
        set("TIPO_OPERACAO", {});
        set("DESCRICAO_OPERACAO", {});
        set("TIPOOPERACAO", {});
        hooks_.showItemsOf(false);
    };
    if (code == 0) {
        clear();
        return;
    }
    db::Query operation(header_->connection(),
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
    // The statement asks for active operations, so an inactive one ends here just like a code that
    // does not exist.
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
    // The window's hook reads the mode back from REALIZAR_CONTAGEM_ENDERECO in the header, so the
    // flag must be stored before this call; otherwise the list of the previous operation would be
    // reopened.
    hooks_.reopenItems();
    // Shown after the reopening, so a flag of 1 brings up the address panel with its rows already
    // read.
    hooks_.showItemsOf(byAddress == 1);
}

void InventoryHeaderPanel::motiveExit()
{
    if (!header_ || !header_->isEditing())
        return;
    db::Field &description = header_->fieldByName(QStringLiteral("DESCRICAO_MOTIVO"));
    const QString code = header_->fieldByName(QStringLiteral("ID_MOTIVO_INVENTARIO")).asString();
    // No motive chosen: the old description goes, without a message.
    if (wholeNumberOf(code) == 0) {
        description.clear();
        return;
    }
    // The motive must be active and of the operation's type, so a code accepted under one
    // operation can be refused once the operation has changed.
    const QVariant found = korva::RetornaValorCampo(
        QStringLiteral("KORVA_PCP.MOTIVO_INVENTARIO"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_MOTIVO_INVENTARIO"),
        code,
        QStringLiteral("ATIVO = 1 and TIPO_OPERACAO = ")
            + db::quotedLiteral(header_->fieldByName(QStringLiteral("TIPO_OPERACAO")).asString()));
    // The description alone is cleared; the code stays for correction and gets the focus back if
    // its field can take it. The exception then stops the caller, as for the warehouse.
    if (db::isNull(found)) {
        ui::showInformation(tr("Motivo Inventário não cadastrado no Sistema!"), captionInformation());
        description.clear();
        if (canTakeFocus(E_Motivo_))
            E_Motivo_->setFocus();
        throw db::Abort();
    }
    description.setValue(found);
}

void InventoryHeaderPanel::retranslate()
{
    // Labels and texts are paired by object name, so the order in which the constructor made the
    // labels does not matter.
    for (QLabel *label : std::as_const(captions_))
        for (const Caption &caption : kCaptions)
            if (label->objectName() == QLatin1String(caption.name))
                label->setText(tr(caption.text));
    situationGroup_->setTitle(tr("Situação Contagem"));
    // The texts are replaced in place, so the current choice survives a change of language.
    CB_CustoMedio_->setItemText(0, tr("Tabela Custo"));
    CB_CustoMedio_->setItemText(1, tr("Custo Medio Anterior"));
}

} // namespace inventory

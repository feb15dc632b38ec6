/*
 * Lists the inventories of the chosen company and states in a read-only grid, and holds the row
 * that the detail window works on. Showing the window, the search button and each filter control
 * lead to AtualizaLista, which closes and reopens the main table. The opening itself carries the
 * filter: its beforeOpen handler stores the ticked states in the database and binds the company,
 * and afterOpen then settles the delete button for the first row. Inserts, updates and deletes go
 * through the same table's events, where the header rules are applied. The flag utiliza_data_base,
 * read again after each refresh, ties the base date column to the defaults of a new row.
 */
#include "InventoryListWindow.h"

#include "HeaderRules.h"
#include "InventoryDetailWindow.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "dbservices/InClauseSet.h"
#include "framework/grids/DataGrid.h"
#include "framework/ui/ErrorGuard.h"
#include "inventory/core/ShownNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace inventory {

namespace {

// The list statement spells this key out as the literal 99 in its clausula_in subquery, so the two
// must change together; otherwise the ticked states would be stored under a key that the query
// doesn't read.
constexpr int kStateFilterKey = 99;

// The list wraps its own filtered statement so that the filter builder's criteria and the title-click
// ordering, which rewrite the marked sections, apply to the derived columns as well.
const QStringList kListSelect = {
    QStringLiteral("select /*PRG #8261*/ * from ("),
    QStringLiteral("select i.*,"),
    QStringLiteral("       a.nome nome_almoxarifado,"),
    QStringLiteral("       (a.codigo_almoxarifado ||' - '||a.nome) almoxarifado,"),
    QStringLiteral("       decode(i.situacao,0,'Pendente',1,'Iniciado',2,'Finalizado') descricao_situacao,"),
    QStringLiteral("       a.codigo_empresa,"),
    QStringLiteral("       (select count(*) from korva_pcp.inventario_codbar cb"),
    QStringLiteral("         where cb.id_inventario = i.id_inventario) realizada_leitura_codbar,"),
    QStringLiteral("       m.descricao descricao_motivo,"),
    QStringLiteral("       DECODE( M.TIPO_OPERACAO , 'I' ,  'Inventário' , 'R' , 'Retorno Estoque' , 'Baixa Estoque' ) descricao_tipo_operacao,"),
    QStringLiteral("       operacao.descricao descricao_operacao,"),
    QStringLiteral("       case operacao.tipo_operacao when 'C' then 'CONTAGEM' when 'R' then 'RETORNO ETIQUETA'"),
    QStringLiteral("            when 'B' then 'BAIXA ETIQUETA' when 'P' then 'CORREÇÃO DE PALLET' end tipooperacao,"),
    QStringLiteral("       operacao.realizar_contagem_pallet,"),
    QStringLiteral("       operacao.realizar_contagem_endereco,"),
    QStringLiteral("       nvl((select max(ic.numero_contagem)"),
    QStringLiteral("              from korva_pcp.inventario_produto ip, korva_pcp.inventario_contagem ic"),
    QStringLiteral("             where ip.id_inventario = i.id_inventario"),
    QStringLiteral("               and ic.id_inventario_produto = ip.id_inventario_produto),1) numero_contagem"),
    QStringLiteral("  from korva_pcp.inventario i"),
    QStringLiteral("  join korva_mat.almoxarifado a on a.codigo_almoxarifado = i.codigo_almoxarifado"),
    QStringLiteral("  left join korva_pcp.operacao_inventario operacao on operacao.codigo_operacao = i.codigo_operacao"),
    QStringLiteral("  left join korva_pcp.motivo_inventario m on m.id_motivo_inventario = i.id_motivo_inventario")};

// The state and company conditions sit inside the derived table, while the marked WHERE and ORDER
// BY sections come after its closing alias. Criteria added there therefore narrow the filtered
// rows further and can name columns such as almoxarifado. Company 0 or null turns the second
// condition into a.codigo_empresa = a.codigo_empresa; company 3 turns it into a.codigo_empresa =
// 3.
const QStringList kListStatement = kListSelect + QStringList{
    QStringLiteral(" where i.situacao in (select c.caracter from korva.clausula_in c where c.chave = 99)"),
    QStringLiteral("   and a.codigo_empresa           = decode(nvl(:codigo_empresa,0),0,a.codigo_empresa,:codigo_empresa)"),
    QStringLiteral(") i"),
    QStringLiteral("/* Clausula WHERE */"),
    QStringLiteral("/* Clausula ORDER BY */"),
    QStringLiteral("order by i.data desc ,i.id_inventario desc")};

// One inventory with the list's columns, whatever the list's filter selects.
const QStringList kInventoryRowStatement =
    kListSelect + QStringList{QStringLiteral(" where i.id_inventario = :id_inventario"), QStringLiteral(") i")};

// Only companies for which permissao_empresa returns 1 are offered, plus a row with code 0, which
// the list statement takes as no company filter. The sort is on the second column, the built
// label, so the companies come in order of their two-digit code.
const QStringList kCompaniesStatement = {
    QStringLiteral("select codigo_empresa, '(' || to_char(codigo_empresa, '09') || ') ' || razao_social razao_social"),
    QStringLiteral("  from korva_fis.empresa"),
    QStringLiteral(" where korva.permissao_empresa(codigo_empresa) = 1"),
    QStringLiteral("union all"),
    QStringLiteral("select 0 codigo_empresa, '<Todas>' razao_social from dual"),
    QStringLiteral(" order by 2")};

} // namespace

// The order of the steps matters: the filter panel creates the client area's layout that the grid
// is added to, and the captions can be set only when both exist. The list isn't opened here but in
// FormShow, once the companies are loaded and the event handlers are in place.
TF_Inventario::TF_Inventario(QWidget *parent)
    : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_Inventario"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(900, 560);
    createFilterPanel();
    createGrid();
    defineStatements();
    F_InventarioDetalhe_ = new TF_InventarioDetalhe(*this);
    // A failing creation handler reaches the error window and the window is still created.
    ui::guarded([this] { loadCompanies(); });
    handOverTo(*F_InventarioDetalhe_);
    connect(PopupMenu1(), &QMenu::aboutToShow, this, [this] { popupAboutToShow(); });
    retranslate();
}

TF_Inventario::~TF_Inventario()
{
    // The handlers capture this and use the check boxes, the combo and the detail window. They are
    // dropped first so that a table event during the rest of the teardown can't run on a window
    // that is partly destroyed.
    MainTable().events() = {};
}

void TF_Inventario::createFilterPanel()
{
    auto *panel = new QWidget(clientArea());
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(panel);
    auto *companyLabel = new QLabel(panel);
    companyLabel->setObjectName(QStringLiteral("L_Empresa"));
    CB_Empresa_ = new QComboBox(panel);
    CB_Empresa_->setObjectName(QStringLiteral("CB_Empresa"));
    CB_Empresa_->setMinimumWidth(320);
    companyLabel->setBuddy(CB_Empresa_);
    // The activated signal comes only from a choice by the user, so filling the combo and
    // preselecting a company in loadCompanies doesn't refresh the list.
    connect(CB_Empresa_, &QComboBox::activated, this, [this] { ui::guarded([this] { AtualizaLista(); }); });
    auto *stateLabel = new QLabel(panel);
    stateLabel->setObjectName(QStringLiteral("L_Situacao"));
    CK_Pendente_ = new QCheckBox(panel);
    CK_Pendente_->setObjectName(QStringLiteral("CK_Pendente"));
    CK_Pendente_->setChecked(true);
    CK_Iniciado_ = new QCheckBox(panel);
    CK_Iniciado_->setObjectName(QStringLiteral("CK_Iniciado"));
    CK_Iniciado_->setChecked(true);
    CK_Finalizado_ = new QCheckBox(panel);
    // Left unticked, unlike the other two, so the first list holds states 0 and 1 and finalized
    // inventories appear only on request.
    CK_Finalizado_->setObjectName(QStringLiteral("CK_Finalizado"));
    row->addWidget(companyLabel);
    row->addWidget(CB_Empresa_);
    row->addSpacing(24);
    row->addWidget(stateLabel);
    for (QCheckBox *box : {CK_Pendente_, CK_Iniciado_, CK_Finalizado_}) {
        row->addWidget(box);
        // As with the combo, clicked is not emitted by setChecked, so setting the initial ticks in
        // code opens nothing.
        connect(box, &QCheckBox::clicked, this, [this] { ui::guarded([this] { AtualizaLista(); }); });
    }
    row->addStretch();
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(panel);
}

void TF_Inventario::createGrid()
{
    Grid1_ = new framework::DataGrid(clientArea());
    Grid1_->setObjectName(QStringLiteral("Grid1"));
    Grid1_->setReadOnly(true);
    Grid1_->setColumns({{QStringLiteral("ID_INVENTARIO")},
                        {QStringLiteral("DATA")},
                        {QStringLiteral("ALMOXARIFADO")},
                        {QStringLiteral("DESCRICAO_SITUACAO")},
                        {QStringLiteral("TIPOOPERACAO")},
                        {QStringLiteral("DESCRICAO_OPERACAO")},
                        {QStringLiteral("DATA_BASE_ESTOQUE")}});
    Grid1_->setFooterSummaries({{QStringLiteral("ID_INVENTARIO"), framework::GridSummary::Kind::Count, QStringLiteral(",0")}});
    Grid1_->setColumnsFitWidth(true);
    Grid1_->setQuery(&MainTable());
    Grid1_->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The view is a scroll area, so the position arrives in viewport coordinates and has to be
    // mapped from the viewport; mapping from the view would shift the menu by the height of the
    // column header.
    connect(Grid1_->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1()->popup(Grid1_->view()->viewport()->mapToGlobal(at)); });
    // A double click goes through the button rather than straight to the editing code, so it does
    // nothing while the button is disabled.
    connect(Grid1_, &framework::DataGrid::rowDoubleClicked, B_Altera(), &QToolButton::click);
    Grid = Grid1_;
    bindTitleClick(*Grid1_);
    clientArea()->layout()->addWidget(Grid1_);
}

void TF_Inventario::defineStatements()
{
    MainTable().sql().setLines(kListStatement);
    // Only the inventory table's own columns are written; the joined and computed ones of the list
    // are left out. The row is found by the key's old value, and the key itself is not among the
    // columns set.
    UPD_MainTable().modifySql() = {
        QStringLiteral("UPDATE /*PRG #8261*/ KORVA_PCP.INVENTARIO"),
        QStringLiteral("   SET DATA = :DATA, CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, SITUACAO = :SITUACAO,"),
        QStringLiteral("       DATA_INICIO_CONTAGEM = :DATA_INICIO_CONTAGEM, DATA_FIM_CONTAGEM = :DATA_FIM_CONTAGEM,"),
        QStringLiteral("       DATA_BASE_ESTOQUE = :DATA_BASE_ESTOQUE, CUSTO_MEDIO = :CUSTO_MEDIO,"),
        QStringLiteral("       TIPO_OPERACAO = :TIPO_OPERACAO, ID_MOTIVO_INVENTARIO = :ID_MOTIVO_INVENTARIO,"),
        QStringLiteral("       CODIGO_OPERACAO = :CODIGO_OPERACAO"),
        QStringLiteral(" WHERE ID_INVENTARIO = :OLD_ID_INVENTARIO")};
    UPD_MainTable().insertSql() = {
        QStringLiteral("INSERT /*PRG #8261*/ INTO KORVA_PCP.INVENTARIO"),
        QStringLiteral("  (ID_INVENTARIO, DATA, CODIGO_ALMOXARIFADO, SITUACAO, DATA_INICIO_CONTAGEM, DATA_FIM_CONTAGEM,"),
        QStringLiteral("   DATA_BASE_ESTOQUE, CUSTO_MEDIO, ID_MOTIVO_INVENTARIO, TIPO_OPERACAO, CODIGO_OPERACAO)"),
        QStringLiteral("VALUES (:ID_INVENTARIO, :DATA, :CODIGO_ALMOXARIFADO, :SITUACAO, :DATA_INICIO_CONTAGEM,"),
        QStringLiteral("   :DATA_FIM_CONTAGEM, :DATA_BASE_ESTOQUE, :CUSTO_MEDIO, :ID_MOTIVO_INVENTARIO, :TIPO_OPERACAO,"),
        QStringLiteral("   :CODIGO_OPERACAO)")};
    UPD_MainTable().deleteSql() = {
        QStringLiteral("DELETE /*PRG #8261*/ FROM KORVA_PCP.INVENTARIO WHERE ID_INVENTARIO = :OLD_ID_INVENTARIO")};

    auto &events = MainTable().events();
    // Runs before every opening, so the stored states match the boxes at that moment. The key is
    // cleared first, or states unticked since the last opening would remain. With Pendente and
    // Finalizado ticked the set holds 0 and 2; with no box ticked it is empty and the list shows
    // no rows.
    events.beforeOpen = [this](db::Query &query) {
        korva::ApagaClausulaIn(kStateFilterKey);
        const QList<QPair<QCheckBox *, const char *>> states = {
            {CK_Pendente_, "0"}, {CK_Iniciado_, "1"}, {CK_Finalizado_, "2"}};
        for (const auto &[box, code] : states)
            if (box->isChecked())
                korva::InsereClausulaIn(kStateFilterKey, QString::fromLatin1(code));
        // With nothing selected, as when the companies failed to load, currentData is an invalid
        // variant and converts to 0, which means all companies.
        query.param(QStringLiteral("codigo_empresa")).setAsFloat(CB_Empresa_->currentData().toDouble());
    };
    events.afterOpen = [this](db::Query &query) {
        query.fieldByName(QStringLiteral("ID_INVENTARIO")).setDisplayFormat(QStringLiteral("0"));
        query.fieldByName(QStringLiteral("DATA")).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        afterScroll(); // the first row decides "Exclui" as a scroll would
    };
    // The flag is read through this when the row is created, so a new row follows the company of
    // the latest refresh and not the value at the time of this assignment.
    events.onNewRecord = [this](db::Query &query) { fillNewHeader(query, utiliza_data_base); };
    events.beforePost = [this](db::Query &query) { checkHeaderBeforePost(query, F_InventarioDetalhe_->headerContext()); };
    // The state check comes before the releases are deleted; the other way round, a refused delete
    // would already have removed them. Both steps use the query's own connection.
    events.beforeDelete = [](db::Query &query) {
        const InventoryId inventory = query.fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger();
        refuseDeleteUnlessPending(query.connection(), inventory);
        deleteUncountedReleases(query.connection(), inventory);
    };
    // A save or a discarded new row can leave a started or finalized row current without a scroll, so
    // "Exclui" is decided again after each of them.
    events.afterPost = [this](db::Query &) { afterScroll(); };
    events.afterCancel = [this](db::Query &) { afterScroll(); };
    events.afterScroll = [this](db::Query &) { afterScroll(); };
}

void TF_Inventario::loadCompanies()
{
    db::Query companies(korva::kDataBase, kCompaniesStatement);
    companies.open();
    // Cleared only after the query has opened, so a failed load leaves the existing entries alone.
    CB_Empresa_->clear();
    for (; !companies.eof(); companies.next())
        CB_Empresa_->addItem(companies.field(1).asString(), companies.field(0).asFloat());
    // Codes are stored and looked up as doubles, so like is compared with like. A current company
    // that is not in the list gives -1, which qMax turns into 0, the first entry.
    const int current = CB_Empresa_->findData(double(korva::RetornaEmpresa()));
    CB_Empresa_->setCurrentIndex(qMax(current, 0));
}

void TF_Inventario::readBaseDateParameter()
{
    db::Query parameter(korva::kDataBase,
                        {QStringLiteral("SELECT /*PRG #8261*/ UTILIZA_DATA_BASE_INVENTARIO FROM KORVA_PCP.PARAMETROS"),
                         QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    parameter.param(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CB_Empresa_->currentData().toDouble());
    parameter.open();
    // A missing parameter row, a null and any value other than 1 all count as not using the base
    // date. With all companies selected the lookup is for company 0.
    utiliza_data_base = !parameter.isEmpty() && !parameter.field(0).isNull() && parameter.field(0).asFloat() == 1;
    Grid1_->setColumnVisible(QStringLiteral("DATA_BASE_ESTOQUE"), utiliza_data_base);
}

void TF_Inventario::AtualizaLista()
{
    // The base class must be named here: a plain B_LocalizaClick() would resolve to this class's
    // version, which calls AtualizaLista again without end.
    TF_EntryGrid5::B_LocalizaClick();
    // An open table has to be closed first, since the states and the company are taken over only
    // in beforeOpen.
    MainTable().close();
    MainTable().open();
    readBaseDateParameter();
}

void TF_Inventario::B_LocalizaClick() { AtualizaLista(); }

// Makes the given inventory current even if the list's filter leaves it out. A row already listed
// is simply located; otherwise it is read on its own, without the state and company conditions,
// and handed to the main table. Returns false when that query finds no such inventory either.
bool TF_Inventario::showInventory(InventoryId inventoryId)
{
    if (MainTable().locate(QStringLiteral("ID_INVENTARIO"), {inventoryId}))
        return true;
    db::Query row(MainTable().connection(), kInventoryRowStatement);
    row.param(QStringLiteral("id_inventario")).setAsFloat(inventoryId);
    row.open();
    if (row.isEmpty())
        return false;
    QVector<QVariant> values;
    // The values must follow the main table's field order, so each is looked up by field name in
    // the single row. That works because both statements share kListSelect: a column added there
    // reaches both.
    for (int column = 0; column < MainTable().fieldCount(); ++column)
        values << row.storedValueAt(0, row.fieldByName(MainTable().field(column).name()).index());
    MainTable().showStoredRow(std::move(values));
    return true;
}

void TF_Inventario::FormShow()
{
    TF_EntryGrid5::FormShow();
    AtualizaLista();
}

void TF_Inventario::afterScroll()
{
    // Has to come first, because it sets the buttons afresh. The line for the delete button below
    // only narrows that result and never enables what was disabled here; without this call, a
    // button once disabled would stay so on later pending rows.
    Ativa_Desativa_Botoes();
    // The tests run left to right, so stateOf reads the current row only when the table is open
    // and has one.
    const bool pending = MainTable().isActive() && !MainTable().isEmpty()
                         && stateOf(MainTable()) == InventoryState::Pendente;
    // isHidden is true only for a button hidden explicitly. A test of isVisible would also skip
    // the button while the window itself is not yet on screen.
    if (!B_Exclui()->isHidden())
        B_Exclui()->setEnabled(B_Exclui()->isEnabled() && pending);
    // Ctrl+Del is the popup item's shortcut: it follows the button.
    if (QAction *deleteItem = findChild<QAction *>(QStringLiteral("Exclui1")))
        deleteItem->setEnabled(B_Exclui()->isEnabled());
}

void TF_Inventario::popupAboutToShow()
{
    const bool hasRow = MainTable().isActive() && !MainTable().isEmpty();
    const InventoryState state = hasRow ? stateOf(MainTable()) : InventoryState::Pendente;
    if (QAction *deleteItem = findChild<QAction *>(QStringLiteral("Exclui1")))
        deleteItem->setEnabled(state == InventoryState::Pendente);
}

void TF_Inventario::retranslate()
{
    TF_EntryGrid5::retranslate();
    setWindowTitle(tr("Inventário"));
    // Without the filter panel there are no labels, boxes or grid to caption, so only the window
    // title is set.
    if (!CB_Empresa_)
        return;
    findChild<QLabel *>(QStringLiteral("L_Empresa"))->setText(tr("Empresa"));
    findChild<QLabel *>(QStringLiteral("L_Situacao"))->setText(tr("Situação"));
    CK_Pendente_->setText(tr("Pendente"));
    CK_Iniciado_->setText(tr("Iniciado"));
    CK_Finalizado_->setText(tr("Finalizado"));
    const QList<QPair<const char *, QString>> captions = {
        {"ID_INVENTARIO", tr("Código")},         {"DATA", tr("Data")},
        {"ALMOXARIFADO", tr("Almoxarifado")},    {"DESCRICAO_SITUACAO", tr("Situação")},
        {"TIPOOPERACAO", tr("Tipo")},            {"DESCRICAO_OPERACAO", tr("Operação")},
        {"DATA_BASE_ESTOQUE", tr("Data Base")}};
    // This is a local copy; the new captions reach the grid only through the setColumns call at
    // the end.
    QList<framework::GridColumn> columns = Grid1_->columns();
    for (framework::GridColumn &column : columns) {
        for (const auto &[field, caption] : captions)
            if (column.fieldName == QLatin1String(field))
                column.caption = caption;
        // The texts of these two columns are literals from the SQL, which tr() on the captions
        // doesn't touch, so they get shownName as their display function.
        if (column.fieldName == QLatin1String("DESCRICAO_SITUACAO") || column.fieldName == QLatin1String("TIPOOPERACAO"))
            column.display = shownName;
    }
    Grid1_->setColumns(columns);
}

} // namespace inventory

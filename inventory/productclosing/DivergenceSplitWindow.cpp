/*
 * Shows one count's divergence lines in a read-only grid, grouped by chamber with sums per group
 * and in the footer. The constructor builds the grid and then calls retranslate(), which lays out
 * bands, columns and sums and ends by calling read(); read() binds inventory, count and the
 * chamber caption and opens the query. Each retranslation therefore reloads the data as well as
 * the titles. openDivergenceSplit wraps the window in a modal run.
 */
#include "DivergenceSplitWindow.h"

#include "db/Query.h"
#include "framework/grids/DataGrid.h"
#include "framework/ui/MessageService.h"
#include "inventory/core/DivergenceSplitQuery.h"

#include <QVBoxLayout>

namespace inventory {

namespace {

// These two lists drive both the display formats in read() and the sums in retranslate(), so a
// measure column added here gets both.
const char *const kUnits[] = {"FALTA_VOLUME", "FORA_VOLUME", "SEM_ESTOQUE_VOLUME"};
const char *const kKilos[] = {"FALTA_PESO", "FORA_PESO", "SEM_ESTOQUE_PESO", "PESO_EXPLICADO"};

} // namespace

DivergenceSplitWindow::DivergenceSplitWindow(db::Connection &connection, InventoryId inventoryId, int count,
                                             QWidget *parent)
    : framework::TF_Single_Form5(parent)
    , inventoryId_(inventoryId)
    , count_(count)
    , lines_(std::make_unique<db::Query>(connection, divergence_split_sql::byChamber()))
    , grid_(new framework::DataGrid(clientArea()))
{
    setObjectName(QStringLiteral("F_DivergenciaEtiqueta"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(1100, 600);
    grid_->setObjectName(QStringLiteral("G_Divergencia"));
    grid_->setReadOnly(true);
    auto *layout = new QVBoxLayout(clientArea());
    layout->addWidget(grid_);
    // Qualified because virtual dispatch stops at this class during construction; this call also
    // loads the lines.
    DivergenceSplitWindow::retranslate();
}

DivergenceSplitWindow::~DivergenceSplitWindow()
{
    // The grid goes with the QWidget base, after the lines, and must find no query to read.
    disconnectChildren();
    grid_->setQuery(nullptr);
}

void DivergenceSplitWindow::read()
{
    // The grid lets go of the query while it is closed and reopened, and takes it back once the
    // fields have their formats.
    grid_->setQuery(nullptr);
    lines_->close();
    lines_->param(QStringLiteral("ID_INVENTARIO")).setAsFloat(double(inventoryId_));
    lines_->param(QStringLiteral("NUMERO_CONTAGEM")).setAsFloat(count_);
    // The caption for rows without chamber is a query parameter, so it is fixed in the rows when
    // they are read.
    lines_->param(QStringLiteral("SEM_CAMARA")).setAsString(tr("SEM CÂMARA"));
    lines_->open();
    for (const char *units : kUnits)
        lines_->fieldByName(QLatin1String(units)).setDisplayFormat(QStringLiteral(",0"));
    for (const char *kg : kKilos)
        lines_->fieldByName(QLatin1String(kg)).setDisplayFormat(QStringLiteral(",#0.00"));
    grid_->setQuery(lines_.get());
    grid_->expandAllGroups();
}

void DivergenceSplitWindow::retranslate()
{
    framework::TF_Single_Form5::retranslate();
    setWindowTitle(tr("Divergência por Etiqueta"));
    // The first string of a band is its key and stays untranslated; the columns below refer to it,
    // so renaming one means changing both.
    grid_->setBands({{QStringLiteral("Produto"), tr("Produto"), {}, {}},
                     {QStringLiteral("Falta"), tr("Não lidas (faltam)"), {}, {}},
                     {QStringLiteral("Fora"), tr("Lidas, registradas em outro lugar"), {}, {}},
                     {QStringLiteral("SemEstoque"), tr("Lidas, fora do estoque"), {}, {}},
                     {QStringLiteral("Explicado"), QString(), {}, {}}});
    const QString product = QStringLiteral("Produto");
    // The chamber heads its group; the first column shows the group's caption.
    grid_->setColumns({{QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), false, product, true, 80},
                       {QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"), false, product, true, 260},
                       {QStringLiteral("DESCRICAO_CAMARA"), tr("Câmara"), false, product, false},
                       {QStringLiteral("FALTA_VOLUME"), tr("Volumes"), false, QStringLiteral("Falta"), true, 70},
                       {QStringLiteral("FALTA_PESO"), tr("Peso"), false, QStringLiteral("Falta"), true, 90},
                       {QStringLiteral("FORA_VOLUME"), tr("Volumes"), false, QStringLiteral("Fora"), true, 70},
                       {QStringLiteral("FORA_PESO"), tr("Peso"), false, QStringLiteral("Fora"), true, 90},
                       {QStringLiteral("REGISTRADA_EM"), tr("Registradas em"), false, QStringLiteral("Fora"), true, 120},
                       {QStringLiteral("ENDERECOS"), tr("Endereços"), false, QStringLiteral("Fora"), true, 70},
                       {QStringLiteral("SEM_ESTOQUE_VOLUME"), tr("Volumes"), false, QStringLiteral("SemEstoque"), true, 70},
                       {QStringLiteral("SEM_ESTOQUE_PESO"), tr("Peso"), false, QStringLiteral("SemEstoque"), true, 90},
                       {QStringLiteral("PESO_EXPLICADO"), tr("kg explicados"), false, QStringLiteral("Explicado"), true, 100}});
    // The same sums serve footer and groups: with 3 missing units in one chamber and 5 in another,
    // the groups show 3 and 5 and the footer 8.
    QList<framework::GridSummary> sums;
    for (const char *units : kUnits)
        sums.append({QLatin1String(units), framework::GridSummary::Kind::Sum, QStringLiteral(",0")});
    for (const char *kg : kKilos)
        sums.append({QLatin1String(kg), framework::GridSummary::Kind::Sum, QStringLiteral(",#0.00")});
    grid_->setFooterSummaries(sums);
    grid_->setGroupSummaries(sums);
    grid_->setGroupField(QStringLiteral("DESCRICAO_CAMARA"));
    // The chamber caption of rows without chamber is the user's language's.
    read();
}

// The window is a local object, so it lives until the modal run returns, and the connection must
// outlive this call.
void openDivergenceSplit(db::Connection &connection, InventoryId inventoryId, int count, QWidget *owner)
{
    DivergenceSplitWindow window(connection, inventoryId, count, owner);
    ui::MessageService::instance().runModal(window);
}

} // namespace inventory

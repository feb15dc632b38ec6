/*
 * Drives the closing of one inventory count, from opening the inventory to releasing the next
 * count or finalizing. AbreInventario must run before the window shows, because FormShow takes the
 * inventory row and the starting count from it. From there generateAndLoad makes the count's
 * snapshot and its chamber tabs, and loadLines fills the grids for the chosen count, view and
 * chamber. Two flags steer this path: loading_ mutes the tab bar while its tabs are rebuilt, and
 * linesLoaded_ holds commands back until a snapshot and its chambers were read. Release and
 * finalization first settle a half-typed count, then ask the service for a refusal, then ask the
 * user.
 */
#include "ProductClosingWindow.h"

#include "DivergenceSplitWindow.h"
#include "ProductClosingLines.h"
#include "ProductClosingService.h"
#include "ProductClosingSummary.h"
#include "ProductClosingViews.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "framework/forms/CommandBinding.h"
#include "framework/forms/FigureStrip.h"
#include "framework/grids/DataGrid.h"
#include "framework/grids/RowFoldKeys.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"
#include "framework/ui/WaitCursor.h"
#include "inventory/chart/CountChartView.h"
#include "inventory/core/Captions.h"
#include "inventory/core/CountChartReader.h"
#include "inventory/core/PostingService.h"
#include "inventory/core/StoredHeader.h"
#include "inventory/core/StoredState.h"
#include "session/DatabaseMessage.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace inventory {

namespace {

// The mark field as a QString, since the same column is switched in both the product grid and the
// pallet grid.
const QString kMark = QLatin1String(closing_views::kMarkField);

QLabel *boldNavy(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: navy"));
    return label;
}

// A command's error as the database's error table words it, as the error window shows it.
QString errorText(const std::exception &error)
{
    // A database error carries its own message; for other exceptions the text of what() is read as
    // UTF-8. Both go through the same rewording.
    const auto *dbError = dynamic_cast<const db::DbError *>(&error);
    return session::readableDatabaseMessage(dbError ? dbError->message() : QString::fromUtf8(error.what()));
}

} // namespace

// Both helpers work on the caller's connection, which must outlive the window. The finalizer
// starts as finalizeStoredRow, so finalizing works even when setFinalizer is never called.
TF_FechamentoInventarioProduto::TF_FechamentoInventarioProduto(db::Connection &connection, QWidget *parent)
    : TF_Single_Form5(parent)
    , connection_(connection)
    , lines_(std::make_unique<ProductClosingLines>(connection))
    , service_(std::make_unique<ProductClosingService>(connection))
    , finalizer_([this](int count) { finalizeStoredRow(count); })
{
    setObjectName(QStringLiteral("F_FechamentoInventarioProduto"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // The size it takes where the window system does not maximize it, or when the user restores it.
    resize(1100, 700);
    B_LiberarContagem_ = strip().addButton(QStringLiteral("B_LiberarContagem"), 190);
    B_Finalizar_ = strip().addButton(QStringLiteral("B_Finalizar"));
    connect(B_LiberarContagem_, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_LiberarContagemClick(); }); });
    connect(B_Finalizar_, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_FinalizarClick(); }); });
    B_Grafico_ = strip().addButton(QStringLiteral("B_Grafico"));
    framework::bindCommand(B_Grafico_, this, &TF_FechamentoInventarioProduto::B_GraficoClick);
    B_Divergencia_ = strip().addButton(QStringLiteral("B_Divergencia"), 90);
    // Without a snapshot to explain, the click does nothing. The snapshot is asked for at the
    // click, so the split opens for the count selected at that moment.
    connect(B_Divergencia_, &QToolButton::clicked, this, [this] {
        ui::guarded([this] {
            if (const auto snapshot = shownSnapshot())
                openDivergenceSplit(connection_, snapshot->inventoryId, snapshot->count, this);
        });
    });
    // The three create functions must run before the widgets are placed below, since they fill the
    // member pointers that the layout reads.
    auto *layout = new QVBoxLayout(clientArea());
    createHeader(clientArea());
    createViews(clientArea());
    createSelectionBar(clientArea());
    // The header widget has no member of its own, so it is reached as the parent of the view
    // selector.
    layout->addWidget(RG_Divergencia_->parentWidget());
    layout->addWidget(TC_Camara_);
    layout->addWidget(G_Contagem_, 1);
    layout->addWidget(G_ProdutoPallet_, 1);
    layout->addWidget(P_Selecao_);
    // The summary gets a function instead of a fixed snapshot, so it can ask again after the count
    // changes, and it is handed both line queries because either one may be feeding the visible
    // grid.
    layout->addWidget(newProductClosingSummary(connection_, [this] { return shownSnapshot(); },
                                               {&lines_->Q_Contagem, &lines_->Q_ProdutoPallet}, clientArea()));
    // Must stay last: retranslate writes to the buttons, captions and radio buttons through their
    // pointers without checking for null.
    retranslate();
}

TF_FechamentoInventarioProduto::~TF_FechamentoInventarioProduto()
{
    // The grids go with the QWidget base, after the line queries, and must find no query to read.
    disconnectChildren();
    G_Contagem_->setQuery(nullptr);
    G_ProdutoPallet_->setQuery(nullptr);
}

// Builds the captions, the count selector and the view selector, and connects the selectors.
// Nothing is loaded here.
void TF_FechamentoInventarioProduto::createHeader(QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("P_Cabecalho"));
    auto *grid = new QGridLayout(header);
    inventoryCaption_ = new QLabel(header);
    warehouseCaption_ = new QLabel(header);
    countCaption_ = new QLabel(header);
    L_Inventario_ = boldNavy(header, "L_Inventario");
    L_Almoxarifado_ = boldNavy(header, "L_Almoxarifado");
    SE_Contagem_ = new QSpinBox(header);
    SE_Contagem_->setObjectName(QStringLiteral("SE_Contagem"));
    // A placeholder range until AbreInventario knows how many counts were released.
    SE_Contagem_->setRange(1, 1);
    // A typed count applies as it is typed: no command may act on a count other than the one the field shows.
    SE_Contagem_->setKeyboardTracking(true);
    RG_Divergencia_ = new QWidget(header);
    RG_Divergencia_->setObjectName(QStringLiteral("RG_Divergencia"));
    auto *choices = new QHBoxLayout(RG_Divergencia_);
    RB_Divergente_ = new QRadioButton(RG_Divergencia_);
    RB_Divergente_->setObjectName(QStringLiteral("RB_Divergente"));
    RB_Identica_ = new QRadioButton(RG_Divergencia_);
    RB_Identica_->setObjectName(QStringLiteral("RB_Identica"));
    choices->addWidget(RB_Divergente_);
    choices->addWidget(RB_Identica_);
    grid->addWidget(inventoryCaption_, 0, 0);
    grid->addWidget(L_Inventario_, 0, 1);
    grid->addWidget(warehouseCaption_, 1, 0);
    grid->addWidget(L_Almoxarifado_, 1, 1);
    grid->addWidget(countCaption_, 2, 0);
    grid->addWidget(SE_Contagem_, 2, 1, Qt::AlignLeft);
    grid->addWidget(RG_Divergencia_, 2, 2);
    grid->setColumnStretch(3, 1);
    connect(SE_Contagem_, &QSpinBox::valueChanged, this, [this] { ui::guarded([this] { countChanged(); }); });
    // Switching the view toggles both radio buttons, one off and one on. Reacting only to the one
    // turned on loads the lines once per switch instead of twice.
    connect(RB_Divergente_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui::guarded([this] { viewChanged(); });
    });
    connect(RB_Identica_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui::guarded([this] { viewChanged(); });
    });
}

void TF_FechamentoInventarioProduto::createViews(QWidget *parent)
{
    TC_Camara_ = new QTabBar(parent);
    TC_Camara_->setObjectName(QStringLiteral("TC_Camara"));
    // The tab bar also reports a current tab while tabs are removed and added. Without the
    // loading_ check a rebuild would load lines for half-built tabs.
    connect(TC_Camara_, &QTabBar::currentChanged, this, [this](int index) {
        if (!loading_)
            ui::guarded([this, index] { selectChamberTab(index); });
    });
    G_Contagem_ = new framework::DataGrid(parent);
    G_Contagem_->setObjectName(QStringLiteral("G_Contagem"));
    // The grid's split columns read from a query owned by lines_, so that query must exist for as
    // long as the grid can read it.
    closing_views::setUpProductView(*G_Contagem_, lines_->Q_DivergenciaLinha);
    // Loading skips the split while none of its columns shows, so a column the user adds later has
    // to trigger the reading here. Hiding a column needs no work.
    connect(G_Contagem_, &framework::DataGrid::columnVisibilityChanged, this, [this](const QString &, bool shown) {
        if (shown)
            ui::guarded([this] { readLineSplit(); });
    });
    G_ProdutoPallet_ = new framework::DataGrid(parent);
    G_ProdutoPallet_->setObjectName(QStringLiteral("G_ProdutoPallet"));
    closing_views::setUpPalletView(*G_ProdutoPallet_);
    closing_views::setUpLabelLevel(*G_ProdutoPallet_, lines_->Q_ProdutoEtiqueta);
    for (framework::DataGrid *grid : {G_Contagem_, G_ProdutoPallet_})
        new framework::RowFoldKeys(grid->view());
}

void TF_FechamentoInventarioProduto::createSelectionBar(QWidget *parent)
{
    P_Selecao_ = new QWidget(parent);
    P_Selecao_->setObjectName(QStringLiteral("P_Selecao"));
    auto *bar = new QHBoxLayout(P_Selecao_);
    // Each button differs only in its name, icon and the MarkAll value it passes to MarcaTodos, so
    // a further marking command needs just one more call and a tooltip in retranslate.
    const auto addButton = [this, bar](const char *name, QStyle::StandardPixmap glyph, closing::MarkAll command) {
        auto *button = new QToolButton(P_Selecao_);
        button->setObjectName(QLatin1String(name));
        button->setIcon(style()->standardIcon(glyph));
        connect(button, &QToolButton::clicked, this, [this, command] { ui::guarded([this, command] { MarcaTodos(command); }); });
        bar->addWidget(button);
        return button;
    };
    B_SelecionarTodos_ = addButton("B_SelecionarTodos", QStyle::SP_DialogApplyButton, closing::MarkAll::Select);
    B_DesmarcarTodos_ = addButton("B_DesmarcarTodos", QStyle::SP_DialogCancelButton, closing::MarkAll::Clear);
    B_InverterSelecao_ = addButton("B_InverterSelecao", QStyle::SP_BrowserReload, closing::MarkAll::Invert);
    bar->addStretch(1);
}

void TF_FechamentoInventarioProduto::retranslate()
{
    TF_Single_Form5::retranslate();
    B_LiberarContagem_->setText(tr("&Liberar Próxima Contagem"));
    B_LiberarContagem_->setToolTip(tr("Liberação para a Próxima Contagem"));
    B_Finalizar_->setText(tr("&Finalizar"));
    B_Finalizar_->setToolTip(tr("Finalizar Contagem"));
    B_Grafico_->setText(tr("&Gráfico"));
    B_Grafico_->setToolTip(tr("Gráfico da contagem"));
    B_Divergencia_->setText(tr("&Divergência"));
    B_Divergencia_->setToolTip(tr("Por que a contagem difere do estoque, etiqueta a etiqueta"));
    inventoryCaption_->setText(tr("Inventário"));
    warehouseCaption_->setText(tr("Almoxarifado"));
    countCaption_->setText(tr("Contagem"));
    RB_Divergente_->setText(tr("Contagem Divergente"));
    RB_Identica_->setText(tr("Contagem Idêntica"));
    B_SelecionarTodos_->setToolTip(tr("Selecionar Todos"));
    B_DesmarcarTodos_->setToolTip(tr("Desmarcar Todos"));
    B_InverterSelecao_->setToolTip(tr("Inverter Seleção"));
}

// ---- the inventory and its state ----

void TF_FechamentoInventarioProduto::AbreInventario(InventoryId inventoryId)
{
    // The inventory must be opened first, as the released count is read from it. No snapshot is
    // generated here; that waits for FormShow.
    lines_->openInventory(inventoryId);
    const int released = lines_->releasedCount();
    V_NumeroContagem = released;
    // Changing the range or the value would otherwise emit valueChanged and run countChanged,
    // generating a snapshot before the window shows.
    const QSignalBlocker blocker(SE_Contagem_);
    // The range comes before the value because a spin box clamps to its range: with 3 released
    // counts it becomes 1 to 3 and then shows 3, whereas setting 3 within the initial 1 to 1 would
    // leave 1. The minimum of 1 keeps the range valid when nothing was released.
    SE_Contagem_->setRange(1, qMax(1, released));
    SE_Contagem_->setValue(released);
    // The spin box's inner editor is limited to two characters, so a typed count has at most two
    // digits.
    SE_Contagem_->findChild<QLineEdit *>()->setMaxLength(2);
}

InventoryId TF_FechamentoInventarioProduto::inventoryId() { return lines_->inventoryId(); }

int TF_FechamentoInventarioProduto::selectedCount() const { return SE_Contagem_->value(); }

// Combines the stored inventory with what the selectors show now. The layout and the commands are
// both derived from it, so they agree as long as they are refreshed together, as loadLines does.
closing::Situation TF_FechamentoInventarioProduto::situation()
{
    return lines_->situation(selectedCount(), RB_Divergente_->isChecked());
}

// ---- showing, counts, chambers and views ----

void TF_FechamentoInventarioProduto::FormShow()
{
    TF_Single_Form5::FormShow();
    // Both buttons are muted because checking one can uncheck the other. The lines are loaded
    // once, by generateAndLoad below, after the snapshot exists.
    const QSignalBlocker blocker(RB_Divergente_);
    const QSignalBlocker identical(RB_Identica_);
    (lines_->state() == InventoryState::Finalizado ? RB_Identica_ : RB_Divergente_)->setChecked(true);
    L_Inventario_->setText(QString::number(qlonglong(inventoryId())) + QStringLiteral(" - ")
                           + lines_->Q_InventarioProduto.fieldByName(QStringLiteral("DESCRICAO_OPERACAO")).asString());
    L_Almoxarifado_->setText(lines_->Q_InventarioProduto.fieldByName(QStringLiteral("NOME_ALMOXARIFADO")).asString());
    // A window shown again starts without the chamber filter left from its last use.
    V_IdCamara = 0;
    generateAndLoad(V_NumeroContagem);
}

void TF_FechamentoInventarioProduto::generateAndLoad(int count)
{
    framework::WaitCursor wait;
    // Cleared before anything can fail. If the snapshot or the chambers throw, the flag stays
    // false, the commands stay disabled by the setCommands call below, and commandApplies turns
    // down a click.
    linesLoaded_ = false;
    lines_->closeLines();
    setCommands();
    service_->generateSnapshot(inventoryId(), count);
    lines_->openChambers(inventoryId(), count);
    // Must be set before the lines load, since setCommands and shownSnapshot both read it on the
    // way through loadLines.
    linesLoaded_ = true;
    buildChamberTabs();
    // The tabs were built with their signal ignored, so the first tab is applied by hand. A count
    // by product, or one without tabs, loads with the filter as it stands.
    if (lines_->mode() != closing::Mode::Product && TC_Camara_->count() > 0)
        selectChamberTab(TC_Camara_->currentIndex());
    else
        loadLines();
}

void TF_FechamentoInventarioProduto::buildChamberTabs()
{
    loading_ = true;
    while (TC_Camara_->count() > 0)
        TC_Camara_->removeTab(0);
    db::Query &chambers = lines_->Q_Camaras;
    // Tabs appear only from two chambers up: with one chamber there is nothing to choose, so the
    // bar stays empty and hidden. Tabs follow the query's row order while selectChamberTab finds
    // the row by TABINDEX, so that field must number the rows from 0 in the same order.
    if (chambers.recordCount() >= 2) {
        for (chambers.first(); !chambers.eof(); chambers.next())
            TC_Camara_->addTab(chambers.fieldByName(QStringLiteral("DESCRICAO_CAMARA")).asString());
        TC_Camara_->setCurrentIndex(0);
    }
    chambers.first();
    TC_Camara_->setVisible(TC_Camara_->count() > 0);
    // Without tabs every line shows, whatever chamber the previous count was filtered by.
    if (TC_Camara_->count() == 0)
        V_IdCamara = 0;
    loading_ = false;
}

void TF_FechamentoInventarioProduto::selectChamberTab(int index)
{
    db::Query &chambers = lines_->Q_Camaras;
    if (TC_Camara_->count() > 0)
        chambers.locate(QStringLiteral("TABINDEX"), {index});
    // A chamber code below 1 stands for rows without a chamber and becomes filter -1; otherwise
    // the chamber's id is the filter. Code 0 gives -1, while code 2 with id 15 gives 15. An empty
    // chamber list leaves the filter unchanged.
    if (!chambers.isEmpty())
        V_IdCamara = chambers.fieldByName(QStringLiteral("CODIGO_CAMARA")).asFloat() < 1
                         ? -1
                         : chambers.fieldByName(QStringLiteral("ID_CAMARA")).asFloat();
    loadLines();
}

void TF_FechamentoInventarioProduto::countChanged()
{
    // The snapshot of this count was the last one generated, so its lines are only read again. For
    // another count, V_NumeroContagem is updated first and a new snapshot follows.
    if (selectedCount() == V_NumeroContagem) {
        loadLines();
        return;
    }
    V_NumeroContagem = selectedCount();
    generateAndLoad(V_NumeroContagem);
}

void TF_FechamentoInventarioProduto::viewChanged()
{
    // A view chosen before the window shows loads nothing, as FormShow does the first load.
    if (isVisible())
        loadLines();
}

void TF_FechamentoInventarioProduto::loadLines()
{
    // The order matters: applyLayout may hide the split's columns, readLineSplit then checks
    // whether one still shows, and setCommands judges the lines just opened.
    lines_->openLines(situation(), V_IdCamara);
    applyLayout();
    readLineSplit();
    setCommands();
}

void TF_FechamentoInventarioProduto::readLineSplit()
{
    // Read on demand: on a count of a whole warehouse it costs about what the lines do.
    if (closing_views::splitShown(*G_Contagem_) && lines_->Q_Contagem.isActive()
        && !lines_->Q_DivergenciaLinha.isActive())
        lines_->openLineSplit(inventoryId(), selectedCount(), V_IdCamara);
}

// The single test for whether marks can be posted: the divergence button, the split's columns and
// the summary all depend on it.
std::optional<SnapshotOfCount> TF_FechamentoInventarioProduto::shownSnapshot()
{
    // An inventory counted by product posts its counted labels, not its marked lines.
    if (!linesLoaded_ || lines_->mode() == closing::Mode::Product)
        return std::nullopt;
    return SnapshotOfCount{inventoryId(), selectedCount()};
}

void TF_FechamentoInventarioProduto::applyLayout()
{
    const closing::Layout layout = closing::layoutOf(situation());
    // Only the visible grid is attached to a query; the other is detached so it does not follow
    // lines it is not showing.
    G_Contagem_->setQuery(layout.palletView ? nullptr : &lines_->Q_Contagem);
    G_Contagem_->setVisible(!layout.palletView);
    G_ProdutoPallet_->setQuery(layout.palletView ? &lines_->Q_ProdutoPallet : nullptr);
    G_ProdutoPallet_->setVisible(layout.palletView);
    // Pallet counting's first count keeps the stock addresses: its lines group by address, all expanded.
    const QString groupField = layout.countedColumns ? QStringLiteral("DESCRICAO_ENDERECO_ESTOQUE") : QString();
    // The group field is set only when it differs, so a reload with the same layout does not
    // regroup the grid.
    if (G_Contagem_->groupField() != groupField)
        G_Contagem_->setGroupField(groupField);
    G_Contagem_->expandAllGroups();
    closing_views::showCountedColumns(*G_Contagem_, layout.countedColumns);
    closing_views::showDateColumns(*G_Contagem_, layout.dateColumns);
    G_Contagem_->setBandVisible(QLatin1String(closing_views::kMarkBand), layout.productMark);
    G_Contagem_->setColumnVisible(kMark, layout.productMark);
    G_ProdutoPallet_->setColumnVisible(kMark, layout.palletMark);
    // The split explains the postings of marked lines, which a count by product does not make.
    closing_views::offerSplitColumns(*G_Contagem_, shownSnapshot().has_value());
    RG_Divergencia_->setVisible(layout.viewSelectorVisible);
    P_Selecao_->setVisible(layout.markingBar());
    if (layout.palletView) {
        G_ProdutoPallet_->expandAllRecords();
        G_ProdutoPallet_->view()->setFocus();
    }
}

void TF_FechamentoInventarioProduto::setCommands()
{
    if (!linesLoaded_) {
        // Lines that did not load decide nothing: only "&Sair" is left.
        B_LiberarContagem_->setEnabled(false);
        B_Finalizar_->setEnabled(false);
        P_Selecao_->setEnabled(false);
        B_Divergencia_->setEnabled(false);
        return;
    }
    B_Divergencia_->setEnabled(shownSnapshot().has_value());
    P_Selecao_->setEnabled(true);
    // Visibility and enabling are separate for the release button, which can be shown yet
    // disabled; the finalize button is only enabled or disabled.
    const closing::Commands commands = lines_->commands(situation());
    B_LiberarContagem_->setVisible(commands.releaseVisible);
    B_LiberarContagem_->setEnabled(commands.releaseEnabled);
    B_Finalizar_->setEnabled(commands.finalizeEnabled);
}

// ---- marks ----

void TF_FechamentoInventarioProduto::MarcaTodos(closing::MarkAll command)
{
    // A count still being typed is applied first, so the marks are written to the snapshot of the
    // count on screen.
    if (!commandApplies())
        return;
    framework::WaitCursor wait;
    if (!lines_->shownLines().isActive())
        return;
    try {
        service_->markAll(*lines_, command);
    } catch (...) {
        // Nothing was written: the lines show the stored marks again before the error is shown.
        loadLines();
        throw;
    }
}

// ---- release and finalize ----

void TF_FechamentoInventarioProduto::showCommandError(const QString &message)
{
    ui::MessageService::instance().ask(
        {captionError(), message, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::NoButton});
}

bool TF_FechamentoInventarioProduto::commandApplies()
{
    // Applying the typed text can change the value, which runs countChanged and a whole new load
    // before this call returns. The flag is therefore read afterwards, and a failed load makes the
    // command stop.
    SE_Contagem_->interpretText();
    return linesLoaded_;
}

void TF_FechamentoInventarioProduto::B_LiberarContagemClick()
{
    if (!commandApplies())
        return;
    // Read after commandApplies, which may have just changed the count. The same number then
    // serves the refusal check and the release.
    const int count = selectedCount();
    if (const QString refusal = service_->releaseRefusal(inventoryId(), count); !refusal.isEmpty()) {
        ui::showError(refusal);
        return;
    }
    if (!ui::confirm(tr("Deseja realizar a liberação para a próxima contagem  ?"), captionConfirmation(),
                     QMessageBox::Information))
        return;
    // Readdressing gets its own question, asked only when marks call for it. Answering no abandons
    // the whole release, not just the readdressing.
    bool readdress = false;
    if (service_->readdressMarks(inventoryId()) > 0) {
        if (!ui::confirm(tr("Os Pallets selecionados serão reendereçados. Confirma?"), captionConfirmation(),
                         QMessageBox::Information))
            return;
        readdress = true;
    }
    try {
        service_->releaseNextCount(inventoryId(), count, readdress);
    } catch (const std::exception &error) {
        showCommandError(errorText(error));
        return;
    }
    close();
}

void TF_FechamentoInventarioProduto::B_FinalizarClick()
{
    if (!commandApplies())
        return;
    const int count = selectedCount();
    // The refusal is settled before the question, so the user is never asked to confirm a
    // finalization that the service already turns down.
    const QString refusal =
        service_->finalizeRefusal(inventoryId(), count, lines_->plannedCounts(), lines_->lastCountedCount());
    if (!refusal.isEmpty()) {
        ui::showWarning(refusal);
        return;
    }
    const QString question = tr("Deseja finalizar a contagem de Produtos?") + QStringLiteral("\r\r") + tr("Obs: ")
                             + QLatin1Char('"') + tr("O estoque será ajustado de acordo com as etiquetas lidas")
                             + QStringLiteral("\".\r") + tr("Este processo poderá demorar alguns minutos ...");
    if (!ui::confirm(question, captionConfirmation(), QMessageBox::Information))
        return;
    try {
        // Found products are added before the finalizer runs, as setFinalizer's contract requires.
        // A custom finalizer can rely on that and reports failure only by throwing.
        service_->addFoundProducts(inventoryId());
        finalizer_(count);
    } catch (const InventoryStateChanged &refusal) {
        // When the inventory's state has changed, this window no longer matches it, so it closes
        // after the warning. Other errors leave it open for another try.
        QApplication::processEvents();
        ui::showWarning(refusal.message(), captionWarning());
        close();
        return;
    } catch (const std::exception &error) {
        // What the product-insertion block committed stays; the rest was rolled back and the window stays open.
        QApplication::processEvents();
        showCommandError(errorText(error));
        return;
    }
    QApplication::processEvents();
    close();
}

void TF_FechamentoInventarioProduto::finalizeStoredRow(int count)
{
    StoredHeader header(connection_, inventoryId());
    // The success message is passed in as a callback, so finalize decides when it appears, and the
    // other outcomes are handled below.
    const Outcome outcome = PostingService(connection_).finalize(inventoryId(), count, header, [] {
        ui::showInformation(tr("Finalizado com sucesso o processo de Contagem de estoque para este Inventário!"),
                            captionInformation());
    });
    // Turns the outcome into the finalizer's contract. Done and ExternalErpRefused return
    // normally, so B_FinalizarClick closes the window after either; StateChanged becomes the
    // exception that it answers with a warning; the remaining kinds raise their own error.
    switch (outcome.kind()) {
    case Outcome::Kind::Done:
        return;
    case Outcome::Kind::ExternalErpRefused:
        ui::showInformation(outcome.message());
        return;
    case Outcome::Kind::StateChanged:
        throw InventoryStateChanged();
    default:
        outcome.rethrow();
    }
}

void TF_FechamentoInventarioProduto::B_GraficoClick()
{
    // The chart button is not disabled by setCommands when a load fails, so this check is what
    // stops it. It also brings V_NumeroContagem up to date with a count still being typed.
    if (!commandApplies())
        return;
    const bool byAddress = lines_->Q_InventarioProduto.fieldByName(QStringLiteral("REALIZAR_CONTAGEM_ENDERECO")).asInteger() == 1;
    openCountChart(CountChartReader(connection_).labelCountFigures(inventoryId(), V_NumeroContagem, lines_->releasedCount(), byAddress),
                   QStringLiteral("F_GraficoFechamentoProduto"));
}

} // namespace inventory

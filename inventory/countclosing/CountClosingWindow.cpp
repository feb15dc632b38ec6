// The count-closing window's layout: toolbar, header with the count selector and the marking buttons, and
// the two banded two-level grids (products of the inventory above, problems below) with their queries.
#include "CountClosingWindow.h"

#include "CountClosingQueries.h"
#include "CountClosingSummary.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/forms/CommandBinding.h"
#include "framework/forms/FigureStrip.h"
#include "framework/grids/DataGrid.h"
#include "framework/grids/DetailStatements.h"
#include "framework/ui/ErrorGuard.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace inventory {

namespace {

// A color in blue-green-red order: 13434879 is CCFFFF in hexadecimal, that is blue 204, green 255
// and red 255.
constexpr int kLightYellow = 13434879;
constexpr int kHeaderHeight = 44;

// The owner becomes the query's Qt parent and deletes it, so the members that point to these
// queries never delete them.
db::Query *newQuery(QObject *owner, const char *name, const QStringList &sql)
{
    auto *query = new db::Query(korva::kDataBase, sql, owner);
    query->setObjectName(QLatin1String(name));
    return query;
}

// A product's readings lie beneath it, linked by its code.
const QStringList kProductLink = {QStringLiteral("CODIGO_PRODUTO")};

// The readings of every product of a count are too many to hold: the grids read a product's readings when
// they first show them, and open with how many each product has.
QStringList readingsOfOneProduct(const QStringList &readings)
{
    // The link must be the same here, in the counts per product and in the grids' detail level;
    // otherwise readings and their counts would be matched by different fields.
    return framework::detail_statements::ofOneLink(readings, kProductLink);
}

QStringList readingsPerProduct(const QStringList &readings)
{
    return framework::detail_statements::countedPerLink(readings, kProductLink);
}

// Labels start empty. retranslate() writes the fixed captions; the inventory's number and the
// warehouse name are data and get no text there.
QLabel *newLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The glyph is the whole caption and is not translated; the meaning is given by the tooltip that
// retranslate() sets.
QToolButton *newGlyphButton(QWidget *parent, const char *name, const QString &glyph)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(glyph);
    button->setAutoRaise(true);
    button->setFixedSize(24, 24);
    return button;
}

} // namespace

// Each list of readings becomes two queries, one for the readings of a single product and one for
// the number per product. The order of the body matters: the queries exist before the grids are
// bound to them, every widget exists before retranslate() writes its text, and the inventory is
// read last, when the window is complete.
TF_FechamentoContagemInventario::TF_FechamentoContagemInventario(QWidget *pOwner, double pIdInventario)
    : framework::TF_Single_Form5(pOwner), idInventario_(pIdInventario),
      qryInventario_(newQuery(this, "qryInventario", count_closing_sql::inventory())),
      qryFechamento_(newQuery(this, "qryFechamento", count_closing_sql::upperProducts())),
      qryFechamentoItem_(newQuery(this, "qryFechamentoItem", readingsOfOneProduct(count_closing_sql::upperReadings()))),
      qryFechamentoFalhas_(newQuery(this, "qryFechamentoFalhas", count_closing_sql::lowerProblems())),
      qryFechamentoItemFalhas_(
          newQuery(this, "qryFechamentoItemFalhas", readingsOfOneProduct(count_closing_sql::lowerReadings()))),
      upperReadingCounts_(newQuery(this, "upperReadingCounts", readingsPerProduct(count_closing_sql::upperReadings()))),
      lowerReadingCounts_(newQuery(this, "lowerReadingCounts", readingsPerProduct(count_closing_sql::lowerReadings())))
{
    setObjectName(QStringLiteral("F_FechamentoContagemInventario"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(1100, 700);
    // The marks are written by their own statement; the cache only keeps the grid showing what was clicked.
    qryFechamento_->setCachedUpdates(true);
    // Posting a row in the cache is what triggers the write of its mark, so any code that posts to
    // this query also ends up in P_AtualizaMarca().
    qryFechamento_->events().afterPost = [this](db::Query &) { P_AtualizaMarca(); };
    qryInventario_->setCachedUpdates(true);
    // The readings beneath the products come from stored tables alone: they are counted while the products,
    // which join this session's stock balance, are read.
    upperReadingCounts_->setReadsStoredRowsOnly(true);
    lowerReadingCounts_->setReadsStoredRowsOnly(true);
    // The display format is set after each opening, when the field is there to be found; these
    // queries are opened again for different products. The format shows two decimals and groups
    // the thousands.
    for (db::Query *readings : {qryFechamentoItem_, qryFechamentoItemFalhas_})
        readings->events().afterOpen = [](db::Query &query) {
            query.fieldByName(QStringLiteral("PESO")).setDisplayFormat(QStringLiteral(",#0.00"));
        };

    buildToolbar();
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildHeader());
    buildGrids();
    // The splitter alone has a stretch factor, so it takes the extra height while the header and
    // the summary strip keep theirs.
    layout->addWidget(Splitter1_, 1);
    layout->addWidget(newCountClosingSummary(*qryFechamento_, clientArea()));
    // The class is named because a virtual call in a constructor never reaches a derived class;
    // this is the version that runs in any case.
    TF_FechamentoContagemInventario::retranslate();
    readInventory();
}

TF_FechamentoContagemInventario::~TF_FechamentoContagemInventario()
{
    // The grids go with the QWidget base, after the queries, and must find no query to read.
    disconnectChildren();
    upperGrid_->setQuery(nullptr);
    lowerGrid_->setQuery(nullptr);
}

// Creates the buttons without texts, which retranslate() adds later, and ties each one to its
// handler.
void TF_FechamentoContagemInventario::buildToolbar()
{
    B_LiberarContagem_ = strip().addButton(QStringLiteral("B_LiberarContagem"), 170);
    B_Finalizar_ = strip().addButton(QStringLiteral("B_Finalizar"));
    B_Reabrir_ = strip().addButton(QStringLiteral("B_Reabrir"));
    // Both start hidden, since which one applies depends on the inventory's state: closing needs a
    // started inventory, reopening a finalized one.
    B_Finalizar_->hide();
    B_Reabrir_->hide();
    const auto command = [this](QToolButton *button, void (TF_FechamentoContagemInventario::*action)()) {
        // An exception must not leave a Qt slot, so the action runs inside the guard. The outer
        // lambda copies the member pointer, because the parameter is long gone when the click
        // comes.
        connect(button, &QToolButton::clicked, this, [this, action] { ui::guarded([&] { (this->*action)(); }); });
    };
    command(B_LiberarContagem_, &TF_FechamentoContagemInventario::B_LiberarContagemClick);
    command(B_Finalizar_, &TF_FechamentoContagemInventario::B_FinalizarClick);
    command(B_Reabrir_, &TF_FechamentoContagemInventario::B_ReabrirClick);
    B_Grafico_ = strip().addButton(QStringLiteral("B_Grafico"));
    framework::bindCommand(B_Grafico_, this, &TF_FechamentoContagemInventario::B_GraficoClick);
}

// The panel is owned by the client area. The widgets whose texts or values change later are kept
// in members; the layouts are not.
QWidget *TF_FechamentoContagemInventario::buildHeader()
{
    auto *panel = new QWidget(clientArea());
    panel->setObjectName(QStringLiteral("PanelCabecalho"));
    panel->setFixedHeight(kHeaderHeight);
    lblInventario_ = newLabel(panel, "lblInventario");
    lblIdInventario_ = newLabel(panel, "lblIdInventario");
    // Starts from the label's own font, so that only the weight changes and not the family or
    // size.
    QFont bold = lblIdInventario_->font();
    bold.setBold(true);
    lblIdInventario_->setFont(bold);
    lblIdInventario_->setStyleSheet(QStringLiteral("color: navy;"));
    lblAlmoxarifado_ = newLabel(panel, "lblAlmoxarifado");
    lblNomeAlmoxarifado_ = newLabel(panel, "lblNomeAlmoxarifado");
    lblContagem_ = newLabel(panel, "lblContagem");
    edtContagem_ = new QSpinBox(panel);
    edtContagem_->setObjectName(QStringLiteral("edtContagem"));
    // A number outside the range turns into the nearest bound instead of the previous value: with
    // a range of 1 to 3, typing 7 gives 3.
    edtContagem_->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Without this, typing 12 would first report count 1 and run the change handler for it.
    edtContagem_->setKeyboardTracking(false);
    // Two characters limit what can be typed to 99. The spin box creates its line edit itself, so
    // the search finds one.
    edtContagem_->findChild<QLineEdit *>()->setMaxLength(2);
    // The signal also fires when code changes the value, directly or by narrowing the range, so
    // edtContagemChange() is not a sign that the user typed.
    connect(edtContagem_, &QSpinBox::valueChanged, this, [this] { ui::guarded([this] { edtContagemChange(); }); });
    // Fires on Enter and when the focus leaves, even if the number is unchanged.
    connect(edtContagem_, &QSpinBox::editingFinished, this, [this] { ui::guarded([this] { edtContagemExit(); }); });

    // The three marking buttons share a container, so they can be shown, hidden or disabled as
    // one.
    PanelSelecao_ = new QWidget(panel);
    PanelSelecao_->setObjectName(QStringLiteral("PanelSelecao"));
    SpB_MarcarTodas_ = newGlyphButton(PanelSelecao_, "SpB_MarcarTodas", QStringLiteral("☑"));
    SpB_DesmarcarTodas_ = newGlyphButton(PanelSelecao_, "SpB_DesmarcarTodas", QStringLiteral("☐"));
    SpB_Inverter_ = newGlyphButton(PanelSelecao_, "SpB_Inverter", QStringLiteral("⇄"));
    auto *selection = new QHBoxLayout(PanelSelecao_);
    selection->setContentsMargins(0, 0, 0, 0);
    // The numbers are the values of CountClosingService::MarkMode: 1 sets, 0 clears and 2 inverts.
    // They must change together with that enumeration.
    const std::pair<QToolButton *, int> modes[] = {{SpB_MarcarTodas_, 1}, {SpB_DesmarcarTodas_, 0}, {SpB_Inverter_, 2}};
    for (const auto &[button, mode] : modes) {
        selection->addWidget(button);
        // The mode is copied into the lambda, since the loop's binding no longer exists when the
        // button is clicked.
        connect(button, &QToolButton::clicked, this, [this, mode = mode] { ui::guarded([&] { P_MarcaTodos(mode); }); });
    }

    auto *row = new QHBoxLayout(panel);
    for (QWidget *widget : {static_cast<QWidget *>(lblInventario_), static_cast<QWidget *>(lblIdInventario_)})
        row->addWidget(widget);
    row->addSpacing(24);
    row->addWidget(lblAlmoxarifado_);
    row->addWidget(lblNomeAlmoxarifado_);
    row->addSpacing(24);
    row->addWidget(lblContagem_);
    row->addWidget(edtContagem_);
    // The stretch pushes the marking buttons to the right edge.
    row->addStretch(1);
    row->addWidget(PanelSelecao_);
    return panel;
}

// Only creates the grids and binds their master queries. Bands, columns and the detail level
// follow in configureGrid(), which retranslate() calls because their captions are translated.
void TF_FechamentoContagemInventario::buildGrids()
{
    Splitter1_ = new QSplitter(Qt::Vertical, clientArea());
    Splitter1_->setObjectName(QStringLiteral("Splitter1"));
    upperGrid_ = new framework::DataGrid(Splitter1_);
    upperGrid_->setObjectName(QStringLiteral("cxGridFechamento"));
    lowerGrid_ = new framework::DataGrid(Splitter1_);
    lowerGrid_->setObjectName(QStringLiteral("cxGridFalhas"));
    // The order of adding makes the product grid index 0 and the problem grid index 1, which the
    // stretch factors below rely on.
    Splitter1_->addWidget(upperGrid_);
    Splitter1_->addWidget(lowerGrid_);
    // When the window grows, the factors 3 and 2 favor the product grid, but both grids gain
    // height.
    Splitter1_->setStretchFactor(0, 3);
    Splitter1_->setStretchFactor(1, 2);
    for (framework::DataGrid *grid : {upperGrid_, lowerGrid_})
        grid->setReadOnly(true);
    upperGrid_->setQuery(qryFechamento_);
    lowerGrid_->setQuery(qryFechamentoFalhas_);
}

// Both grids have the same bands and columns; withMarks is true for the upper one and decides
// whether the mark column shows and which readings lie beneath the products. It runs again on each
// retranslation and must therefore be able to replace an earlier setup.
void TF_FechamentoContagemInventario::configureGrid(framework::DataGrid &grid, bool withMarks)
{
    const QColor yellow = framework::colorFromBgr(kLightYellow);
    // Columns name their band by the first, untranslated text, so a key changed here must change
    // in the columns too. The last band has no caption, as its single column carries one.
    grid.setBands({{QStringLiteral("Produtos"), tr("Produtos"), {}, {}},
                   {QStringLiteral("Saldo"), tr("Saldo"), {}, {}},
                   {QStringLiteral("Contagem"), tr("Contagem"), {}, {}},
                   {QStringLiteral("Diferenca"), tr("Diferença"), yellow, yellow},
                   {QStringLiteral("Critica"), QString(), {}, {}}});
    const QString products = QStringLiteral("Produtos");
    // The quantity and weight captions repeat in three bands, and only the band tells balance,
    // count and difference apart. SEQUENCIAL_PRODUTO and CASO have no caption and stay hidden in
    // both grids; they are there for the code, not the user.
    grid.setColumns({{QStringLiteral("ATUALIZAR"), tr("Atualizar"), true, products, withMarks, 60},
                     {QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), false, products, true, 90},
                     {QStringLiteral("DESCRICAO"), tr("Descrição"), false, products, true, 260},
                     {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Und."), false, products, true, 45},
                     {QStringLiteral("SEQUENCIAL_PRODUTO"), QString(), false, products, false},
                     {QStringLiteral("CASO"), QString(), false, products, false},
                     {QStringLiteral("SALDO_QUANTIDADE"), tr("Qtde."), false, QStringLiteral("Saldo"), true, 70},
                     {QStringLiteral("SALDO_PESO"), tr("Peso"), false, QStringLiteral("Saldo"), true, 90},
                     {QStringLiteral("QUANTIDADE_CONTAGEM"), tr("Qtde."), false, QStringLiteral("Contagem"), true, 70},
                     {QStringLiteral("PESO_CONTAGEM"), tr("Peso"), false, QStringLiteral("Contagem"), true, 90},
                     {QStringLiteral("QUANTIDADE_DIFERENCA"), tr("Qtde."), false, QStringLiteral("Diferenca"), true, 70},
                     {QStringLiteral("PESO_DIFERENCA"), tr("Peso"), false, QStringLiteral("Diferenca"), true, 90},
                     {QStringLiteral("CRITICA"), tr("Crítica"), false, QStringLiteral("Critica"), true, 320}});
    // The readings and their counts must be picked as a pair: counts of the other grid would
    // announce readings that the detail query does not return.
    db::Query *readings = withMarks ? qryFechamentoItem_ : qryFechamentoItemFalhas_;
    db::Query *counts = withMarks ? upperReadingCounts_ : lowerReadingCounts_;
    // The link is passed twice because the product row and its readings use the same field name,
    // CODIGO_PRODUTO.
    grid.setDetailLevelOnDemand(readings, counts, kProductLink, kProductLink,
                                {{QStringLiteral("CODBAR"), tr("CodBar")},
                                 {QStringLiteral("PESO"), tr("Peso")},
                                 {QStringLiteral("DATA_LEITURA"), tr("Data Leitura")},
                                 {QStringLiteral("USUARIO_LEITURA"), tr("Usuário")},
                                 {QStringLiteral("MAQUINA_LEITURA"), tr("Estação Trabalho")},
                                 {QStringLiteral("QUANTIDADE"), QString(), false, {}, false}});
}

void TF_FechamentoContagemInventario::retranslate()
{
    framework::TF_Single_Form5::retranslate();
    setWindowTitle(tr("Fechamento Contagem Inventário"));
    // The title above can be set at any time, but the texts below need the widgets. The first
    // toolbar button stands for all of them, so a call in the middle of construction, after the
    // toolbar but before the grids, would meet null pointers.
    if (!B_LiberarContagem_)
        return;
    // The ampersands give the shortcuts Alt+L, Alt+R and Alt+G; a translation has to keep the
    // letters distinct.
    B_LiberarContagem_->setText(tr("&Liberar Próxima Contagem"));
    B_LiberarContagem_->setToolTip(tr("Liberação para a Próxima Contagem"));
    B_Finalizar_->setText(tr("Finalizar"));
    B_Finalizar_->setToolTip(tr("Finalizar o Inventário"));
    B_Reabrir_->setText(tr("&Reabrir"));
    B_Reabrir_->setToolTip(tr("Reabrir o Inventário"));
    B_Grafico_->setText(tr("&Gráfico"));
    B_Grafico_->setToolTip(tr("Gráfico da contagem"));
    lblInventario_->setText(tr("Inventário"));
    lblAlmoxarifado_->setText(tr("Almoxarifado"));
    lblContagem_->setText(tr("Contagem"));
    SpB_MarcarTodas_->setToolTip(tr("Marcar todas"));
    SpB_DesmarcarTodas_->setToolTip(tr("Desmarcar todas"));
    SpB_Inverter_->setToolTip(tr("Inverter"));
    // The captions are part of the band and column definitions, so a new language means defining
    // both grids again.
    configureGrid(*upperGrid_, true);
    configureGrid(*lowerGrid_, false);
    // Comes after both grids are configured, as their detail levels have just been set anew.
    expandProducts();
}

} // namespace inventory

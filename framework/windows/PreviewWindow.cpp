#include "PreviewWindow.h"

#include "ExportDialog.h"
#include "framework/forms/NumberEdit.h"
#include "framework/forms/ToolbarStrip.h"
#include "framework/report/Report.h"
#include "framework/report/ReportOutput.h"
#include "framework/report/ReportViewer.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {

// Zoom choices after the three fitting ones.
const int kPercentages[] = {10, 25, 50, 75, 100, 150};
// The preview's buttons are taller than other windows' (caption under glyph): the strip grows to hold them.
constexpr int kButtonHeight = 50;
constexpr int kPageSteps = 10;

} // namespace

TF_Preview::TF_Preview(QWidget *parent)
    : Form(parent)
    , ppViewer1_(new ReportViewer(this))
    , L_Status_(new QLabel(this))
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowState(Qt::WindowMaximized);
    ToolbarStrip strip(this, kButtonHeight);
    createToolbar(strip);
    createPopupMenu();
    L_Status_->setObjectName(QStringLiteral("L_Status"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip.panel());
    layout->addWidget(ppViewer1_, 1);
    layout->addWidget(L_Status_);
    connect(ppViewer1_, &ReportViewer::pageChanged, this, [this](int page) { NumEdit1_->setValue(page); });
    connect(ppViewer1_, &ReportViewer::statusChanged, L_Status_, &QLabel::setText);
    TF_Preview::retranslate();
}

QToolButton *TF_Preview::addButton(const char *name, int width)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, kButtonHeight);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TF_Preview::createToolbar(ToolbarStrip &strip)
{
    auto *row = qobject_cast<QBoxLayout *>(strip.toolBar()->layout());
    B_Sair_ = addButton("B_Sair");
    B_Imprime_ = addButton("B_Imprime");
    B_Exportar_ = addButton("B_Exportar");
    for (QToolButton *button : {B_Sair_, B_Imprime_, B_Exportar_})
        row->insertWidget(row->count() - 1, button);
    strip.addDivider(QStringLiteral("ToolButton1"));
    const QList<std::pair<const char *, QStyle::StandardPixmap>> pages = {
        {"B_Primeira", QStyle::SP_MediaSkipBackward},
        {"B_Anterior", QStyle::SP_MediaSeekBackward},
        {"B_Proxima", QStyle::SP_MediaSeekForward},
        {"B_Ultima", QStyle::SP_MediaSkipForward}};
    for (const auto &[name, glyph] : pages) {
        QToolButton *button = addButton(name, 40);
        button->setIcon(style()->standardIcon(glyph));
        row->insertWidget(row->count() - 1, button);
        navigation_.append(button);
    }
    paginationLabel_ = new QLabel(this);
    NumEdit1_ = new NumEdit(this);
    NumEdit1_->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1_->setDecimals(0);
    NumEdit1_->setAlignment(Qt::AlignCenter);
    NumEdit1_->setValue(1);
    NumEdit1_->setFixedWidth(60);
    NumEdit1_->installEventFilter(this);
    zoomLabel_ = new QLabel(this);
    AdrockComboBox1_ = new QComboBox(this);
    AdrockComboBox1_->setObjectName(QStringLiteral("AdrockComboBox1"));
    for (QWidget *widget : {static_cast<QWidget *>(paginationLabel_), static_cast<QWidget *>(NumEdit1_),
                            static_cast<QWidget *>(zoomLabel_), static_cast<QWidget *>(AdrockComboBox1_)})
        row->insertWidget(row->count() - 1, widget);

    connect(B_Sair_, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_SairClick(); }); });
    connect(B_Imprime_, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_ImprimeClick(); }); });
    connect(B_Exportar_, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_ExportarClick(); }); });
    connect(navigation_[0], &QToolButton::clicked, ppViewer1_, &ReportViewer::firstPage);
    connect(navigation_[1], &QToolButton::clicked, ppViewer1_, &ReportViewer::priorPage);
    connect(navigation_[2], &QToolButton::clicked, ppViewer1_, &ReportViewer::nextPage);
    connect(navigation_[3], &QToolButton::clicked, ppViewer1_, &ReportViewer::lastPage);
    connect(AdrockComboBox1_, &QComboBox::activated, this,
            [this](int index) { ui::guarded([&] { AdrockComboBox1Change(index); }); });
}

void TF_Preview::createPopupMenu()
{
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char *name, const QKeySequence &keys, std::function<void()> action) {
        QAction *menuItem = popup_->addAction(QString());
        menuItem->setObjectName(QLatin1String(name));
        menuItem->setShortcut(keys);
        addAction(menuItem);
        connect(menuItem, &QAction::triggered, this, [action = std::move(action)] { ui::guarded(action); });
        return menuItem;
    };
    item("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { B_Imprime_->click(); });
    popup_->addSeparator();
    item("Irparapgina1", QKeySequence(Qt::CTRL | Qt::Key_G), [this] { NumEdit1_->setFocus(); });
    item("Zoom1", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { AdrockComboBox1_->setFocus(); });
    popup_->addSeparator();
    item("Sair1", QKeySequence(Qt::Key_Escape), [this] { B_Sair_->click(); });
    setPopupMenu(popup_);
}

void TF_Preview::retranslate()
{
    setWindowTitle(tr("Visualização"));
    B_Sair_->setText(tr("&Sair"));
    B_Sair_->setToolTip(tr("Fechar a janela"));
    B_Imprime_->setText(tr("&Imprime"));
    B_Imprime_->setToolTip(tr("Imprimir o relatório"));
    B_Exportar_->setText(tr("E&xportar"));
    B_Exportar_->setToolTip(tr("Exportar"));
    const QStringList hints = {tr("Primeira página"), tr("Página anterior"), tr("Próxima página"), tr("Última página")};
    for (int index = 0; index < navigation_.size(); ++index)
        navigation_[index]->setToolTip(hints[index]);
    paginationLabel_->setText(tr("Paginação"));
    NumEdit1_->setToolTip(tr("Ir para a página ..."));
    zoomLabel_->setText(tr("Zoom"));
    AdrockComboBox1_->setToolTip(tr("Zoom"));
    const int current = std::max(0, AdrockComboBox1_->currentIndex());
    AdrockComboBox1_->clear();
    AdrockComboBox1_->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal")});
    for (int percentage : kPercentages)
        AdrockComboBox1_->addItem(QStringLiteral("%1%").arg(percentage));
    AdrockComboBox1_->setCurrentIndex(current);
    const QStringList items = {tr("Imprime"), tr("Ir para página ..."), tr("Zoom"), tr("Sair")};
    int index = 0;
    for (QAction *action : popup_->actions()) {
        if (!action->isSeparator())
            action->setText(items[index++]);
    }
}

void TF_Preview::Execute(Report &report)
{
    report_ = &report;
    ppViewer1_->setReport(&report);
    ui::MessageService::instance().runModal(*this);
}

void TF_Preview::FormShow()
{
    Executed_ = false;
    AdrockComboBox1_->setCurrentIndex(0);
    ppViewer1_->setZoom(ReportViewer::ZoomMode::PageWidth);
    NumEdit1_->setFocus();
}

void TF_Preview::B_ImprimeClick()
{
    if (report_)
        printReportWithDialog(*report_, this);
}

void TF_Preview::B_ExportarClick()
{
    if (!report_)
        return;
    TF_RelatorioExportar dialog(this);
    dialog.Q_Registro = report_->dataset();
    dialog.ppRelatorio = report_;
    ui::MessageService::instance().runModal(dialog);
}

void TF_Preview::AdrockComboBox1Change(int index)
{
    if (index == 0)
        ppViewer1_->setZoom(ReportViewer::ZoomMode::PageWidth);
    else if (index == 1)
        ppViewer1_->setZoom(ReportViewer::ZoomMode::WholePage);
    else if (index == 2)
        ppViewer1_->setZoom(ReportViewer::ZoomMode::Percentage, 100);
    else if (index >= 3)
        ppViewer1_->setZoom(ReportViewer::ZoomMode::Percentage, kPercentages[index - 3]);
    NumEdit1_->setFocus();
}

void TF_Preview::goToTypedPage() { ppViewer1_->gotoPage(int(NumEdit1_->value())); }

bool TF_Preview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != NumEdit1_)
        return Form::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn && !Executed_) {
        ui::guarded([this] { ppViewer1_->regenerate(); });
        Executed_ = true;
    } else if (event->type() == QEvent::FocusOut) {
        ui::guarded([this] { goToTypedPage(); });
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ui::guarded([this] { goToTypedPage(); });
            return true;
        }
        return pageFieldKey(key->key(), key->modifiers());
    }
    return Form::eventFilter(watched, event);
}

void TF_Preview::scrollPageUp()
{
    QScrollBar *bar = ppViewer1_->verticalScrollBar();
    if (bar->value() > bar->minimum()) {
        bar->setValue(bar->value() - kPageSteps * bar->singleStep());
        return;
    }
    ppViewer1_->priorPage();
    bar->setValue(bar->maximum());
}

void TF_Preview::scrollPageDown()
{
    QScrollBar *bar = ppViewer1_->verticalScrollBar();
    if (bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + kPageSteps * bar->singleStep());
        return;
    }
    ppViewer1_->nextPage();
    bar->setValue(bar->minimum());
}

bool TF_Preview::pageFieldKey(int key, Qt::KeyboardModifiers modifiers)
{
    QScrollBar *vertical = ppViewer1_->verticalScrollBar();
    QScrollBar *horizontal = ppViewer1_->horizontalScrollBar();
    const bool control = modifiers == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_PageUp:
        scrollPageUp();
        return true;
    case Qt::Key_PageDown:
        scrollPageDown();
        return true;
    case Qt::Key_Home:
        control ? ppViewer1_->firstPage() : vertical->setValue(vertical->minimum());
        return true;
    case Qt::Key_End:
        control ? ppViewer1_->lastPage() : vertical->setValue(vertical->maximum());
        return true;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - vertical->singleStep());
        return true;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + vertical->singleStep());
        return true;
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - horizontal->singleStep());
        return true;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + horizontal->singleStep());
        return true;
    default:
        return false;
    }
}

} // namespace framework

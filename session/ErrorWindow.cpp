/*
 * Shows an unhandled error as a readable text in a frameless modal window, or hands over to the
 * list of accounting inconsistencies when the text carries the accounting marker. Translate is the
 * entry: it keeps the raw text, fills the memo with the readable one and passes the window to the
 * modal runner. The raw text stays in technicalMessage_, from which the copy command takes it
 * later. The accounting path runs its database steps through succeeds, which turns an exception
 * into false and so lets Translate fall back to the window.
 */
#include "ErrorWindow.h"

#include "DatabaseMessage.h"

#include "db/DbError.h"
#include "db/Query.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

namespace session {

namespace {

// Matched as a case-sensitive substring, so "ORA-20001: CTB_ONLINE" takes the accounting path and
// "ctb_online" does not.
const QString kAccountingMarker = QStringLiteral("CTB_ONLINE");

QPixmap backgroundPicture(const QSize &size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0xE8, 0xEE, 0xF8));
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QColor(0x1F, 0x3A, 0x6E));
    // A one-pixel outline drawn on the full rectangle would put its right and bottom edges outside
    // the picture; shrunk by one, a 479 x 208 picture has them at column 478 and row 207.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

void runBlock(const QStringList &pieces)
{
    // The pieces are joined without a separator, so each inner piece must bring its own leading
    // blanks: "BEGIN" and "  DELETE ..." give "BEGIN  DELETE ...", where "DELETE ..." alone would
    // run into the keyword.
    db::Query block(QStringLiteral("Data_Base"), {pieces.join(QString())});
    block.execSQL();
}

// False when the step raised; used only where nothing may leave the error handler.
bool succeeds(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    // Must come before retranslate, which writes to the button and the actions created here.
    buildLayout();
    retranslate();
}

void TF_Erro::buildLayout()
{
    // Set first, because the background takes its geometry and picture from this size. The memo
    // (84 + 379) and the button (371 + 92) both end at 463, 16 pixels from the right edge.
    setFixedSize(479, 208);
    // Created before its siblings, so that it stays beneath them in the stacking order.
    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("Image1"));
    background_->setGeometry(rect());
    background_->setPixmap(backgroundPicture(size()));
    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("Image2"));
    icon_->setGeometry(16, 16, 53, 57);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setFrameShape(QFrame::NoFrame);
    memo_->setGeometry(84, 16, 379, 140);
    memo_->setStyleSheet(QStringLiteral("QPlainTextEdit { color: navy; background: transparent; }"));
    memo_->setContextMenuPolicy(Qt::CustomContextMenu);
    memo_->installEventFilter(this);
    okButton_ = new QToolButton(this);
    okButton_->setObjectName(QStringLiteral("SpeedButton1"));
    okButton_->setAutoRaise(true);
    okButton_->setCursor(Qt::PointingHandCursor);
    okButton_->setGeometry(371, 166, 92, 28);
    okButton_->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    connect(okButton_, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    copyAction_ = popup_->addAction(QString(), this, &TF_Erro::Copiarinformaestcnicas1Click);
    copyAction_->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    closeAction_ = popup_->addAction(QString(), this, &TF_Erro::SpeedButton1Click);
    closeAction_->setObjectName(QStringLiteral("Fechar1"));
    closeAction_->setShortcut(QKeySequence(Qt::Key_Return));
    connect(memo_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) { popup_->exec(memo_->mapToGlobal(position)); });
}

void TF_Erro::retranslate()
{
    setWindowTitle(tr("Mensagem"));
    okButton_->setText(tr("&OK"));
    copyAction_->setText(tr("Copiar informações técnicas"));
    closeAction_->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. The memo is left alone: its
    // message keeps the language in which it was fetched.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool TF_Erro::eventFilter(QObject *watched, QEvent *event)
{
    // The focused memo receives the key presses itself, so Return and the keypad's Enter are
    // caught here to close the window; true stops the memo from handling them too.
    if (watched == memo_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SpeedButton1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Erro::Translate(const QString &message)
{
    // The marker is tested first, so an ordinary error never touches the accounting table. A
    // marked error whose listing fails continues below like any other.
    if (message.contains(kAccountingMarker, Qt::CaseSensitive) && translateAccountingError())
        return;
    technicalMessage_ = message;
    memo_->setPlainText(readableDatabaseMessage(message));
    modalRunner_(*this);
}

bool TF_Erro::translateAccountingError()
{
    // Nothing may leave the error handler: when the inconsistencies cannot be recorded or listed, the
    // caller shows the accounting error itself, so that the user is still told that the action failed.
    const bool listed =
        succeeds([] {
            // Has to succeed before the list opens; if it raises, the && skips the list.
            runBlock({QStringLiteral("BEGIN"),
                      QStringLiteral("  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"),
                      QStringLiteral("END;")});
        })
        && succeeds([this] {
               // Calling an empty std::function would throw. With no list set, this step counts as
               // done and Translate opens no window.
               if (inconsistencyList_)
                   inconsistencyList_();
           });
    // The table is emptied whatever happened above; by its own delete when the package fails before it.
    const QString deleteAll = QStringLiteral("  DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;");
    const bool cleared = succeeds([&] {
        runBlock({QStringLiteral("BEGIN"), QStringLiteral("  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"),
                  deleteAll, QStringLiteral("END;")});
    });
    if (!cleared)
        succeeds([&] { runBlock({QStringLiteral("BEGIN"), deleteAll, QStringLiteral("END;")}); });
    // The outcome of the clearing is left out, so a failed delete does not bring up the error
    // window after the user has seen the list.
    return listed;
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString memoText;
    // "a\nb" becomes "a\r\nb\r\n"; an empty memo still yields one line end, as split returns one
    // empty element.
    for (const QString &line : memo_->toPlainText().split(QLatin1Char('\n')))
        memoText += line + lineEnd;
    const QString text = QStringLiteral("****** Mensagem Exibida ******") + lineEnd + memoText + lineEnd + lineEnd
                         + QStringLiteral("****** Mensagem Técnica ******") + lineEnd + technicalMessage_ + lineEnd;
    QApplication::clipboard()->setText(text);
}

// Shared by the button, the menu entry and the memo's Return key. It ends the modal loop and hides
// the window without deleting it, so the same object can show the next error.
void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

} // namespace session

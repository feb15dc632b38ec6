/*
 * Shows a field in an edit or a label and stores typed text at once, tolerating text that is not
 * yet a value. writeField records a refused conversion in unconvertible_, and leaving the edit or
 * calling checkTypedText turns that into a message. Showing the field again clears the flag,
 * because the edit then holds the field's own text.
 */
#include "FieldEdit.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"

#include <QFocusEvent>
#include <QRegularExpression>

namespace framework {

DBEdit::DBEdit(const QString &fieldName, QWidget *parent)
    : QLineEdit(parent)
    , link_(fieldName, [this] { showField(); }, this)
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) { writeField(text); });
}

void DBEdit::showField()
{
    if (writing_)
        return;
    unconvertible_ = false;
    const db::Field *field = link_.field();
    const QString text = field ? field->displayText() : QString();
    if (text != this->text())
        setText(text);
}

void DBEdit::writeField(const QString &text)
{
    db::Query *query = link_.query();
    if (!query || !query->isActive())
        return;
    writing_ = true;
    ui::guarded([&] {
        if (!query->isEditing())
            query->edit();
        // The conversion error stops here instead of reaching ui::guarded; a failure of edit()
        // above still goes there.
        try {
            query->fieldByName(link_.fieldName()).setAsString(fieldText(text));
            unconvertible_ = false;
        } catch (const db::DbError &) {
            // Half-way through typing a date or a number the text is seldom a value yet.
            unconvertible_ = true;
        }
    });
    writing_ = false;
}

QString DBEdit::fieldText(const QString &text) const
{
    if (inputMask().isEmpty())
        return text;
    // Cuts everything after the last letter or digit: "12/05/" becomes "12/05", and "//" becomes
    // empty.
    static const QRegularExpression trailingSeparators(QStringLiteral("[^\\p{L}\\p{N}]+$"));
    QString value = text;
    value.remove(trailingSeparators);
    return value;
}

void DBEdit::checkTypedText()
{
    if (!unconvertible_)
        return;
    ui::showError(tr("\"%1\" não é um valor válido.").arg(displayText().trimmed()));
    // The exception stops the calling command after the message has been shown.
    throw db::Abort();
}

void DBEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Switching windows (a message box among them) is not leaving the edit.
    if (!unconvertible_ || event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // ui::guarded takes the Abort, so showField still runs and replaces the refused text with the
    // field's value.
    ui::guarded([this] { checkTypedText(); });
    showField();
}

DBText::DBText(const QString &fieldName, QWidget *parent)
    : QLabel(parent)
    , link_(fieldName, [this] { refresh(); }, this)
{
}

void DBText::setDisplay(std::function<QString(const QString &)> display)
{
    display_ = std::move(display);
    refresh();
}

void DBText::refresh()
{
    const db::Field *field = link_.field();
    const QString stored = field ? field->displayText() : QString();
    // An empty text bypasses display_, so the translation function need not handle it.
    setText(display_ && !stored.isEmpty() ? display_(stored) : stored);
}

} // namespace framework

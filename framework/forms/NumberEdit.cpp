/*
 * Keeps a number as plain fixed-point text while focused and paints it formatted while not. The
 * text is the only store of the number: reading parses it, and setting rewrites it, rounded to the
 * configured decimals. A typed key first passes a character check, then one of the handlers for
 * sign, separator or digit, which may rearrange the text and either swallow the key or let it be
 * typed. Losing the focus checks the range and can pull the focus back.
 */
#include "NumberEdit.h"

#include "db/FieldFormat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyleOptionFrame>

namespace framework {

namespace {

QChar decimalSeparator() { return db::formatSettings().decimalSeparator; }

} // namespace

NumEdit::NumEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(0);
}

double NumEdit::value() const
{
    const QString current = text();
    // The leading "0" makes an empty text read as 0. The parse always builds a text with a point,
    // so with a comma as separator "-12,5" becomes "012.5" and then -12.5.
    QString number = QStringLiteral("0");
    bool appended = false;
    bool separatorSeen = false;
    for (QChar character : current) {
        if (character.isDigit()) {
            number += character;
            appended = true;
        } else if (character == decimalSeparator() && !separatorSeen) {
            number += QLatin1Char('.');
            separatorSeen = appended = true;
        }
    }
    const double magnitude = number.toDouble();
    // A lone "-" has appended nothing and stays plain 0 instead of becoming negative zero.
    return appended && current.startsWith(QLatin1Char('-')) ? -magnitude : magnitude;
}

QString NumEdit::fixedText(double value) const
{
    // QString::number writes a point in every locale, so the separator is swapped in afterwards.
    QString result = QString::number(value, 'f', decimals_);
    result.replace(QLatin1Char('.'), decimalSeparator());
    return result;
}

void NumEdit::showValue(double value)
{
    setText(fixedText(value));
    if (hasFocus())
        selectAll();
    update();
}

void NumEdit::setValue(double value) { showValue(value); }

void NumEdit::setDecimals(int decimals)
{
    // The number is rewritten from the rounded text, so dropped digits do not come back: 1.26 at
    // one decimal becomes 1.3, and two decimals then give 1.30.
    const double current = value();
    decimals_ = qMax(0, decimals);
    showValue(current);
}

void NumEdit::setShowSeparator(bool show)
{
    if (show == showSeparator_)
        return;
    showSeparator_ = show;
    update();
}

QString NumEdit::paintedText() const
{
    // Two decimals with thousands separators give ",0.00"; no decimals and no separators give "0".
    QString pattern = showSeparator_ ? QStringLiteral(",0") : QStringLiteral("0");
    if (decimals_ > 0)
        pattern += QLatin1Char('.') + QString(decimals_, QLatin1Char('0'));
    return db::formatNumber(value(), pattern);
}

bool NumEdit::allSelected() const { return hasSelectedText() && selectedText().size() == text().size(); }

bool NumEdit::inRange() const
{
    // Both bounds at 0 stand for no range, so a range of exactly 0 to 0 cannot be expressed.
    if (minValue_ == 0 && maxValue_ == 0)
        return true;
    const double current = value();
    return minValue_ <= current && current <= maxValue_;
}

void NumEdit::keyPressEvent(QKeyEvent *event)
{
    const bool backspace = event->key() == Qt::Key_Backspace;
    const bool clipboard = event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste)
                           || event->matches(QKeySequence::Cut);
    const QString typed = event->text();
    // Keys that type nothing (arrows, Delete, Home) and the clipboard keys keep their usual meaning.
    if (clipboard || (!backspace && typed.isEmpty()))
        return QLineEdit::keyPressEvent(event);
    // Backspace is represented by its control character, so the checks below do not depend on what
    // the event's text holds for it.
    QChar character = backspace ? QChar(0x08) : typed.front();
    if (character == QLatin1Char(',') || character == QLatin1Char('.'))
        character = decimalSeparator();
    if (refuses(character)) {
        QApplication::beep();
        return event->accept();
    }
    bool handled = false;
    if (character == QLatin1Char('-'))
        handled = toggleSign();
    else if (character == decimalSeparator())
        handled = placeSeparator();
    else
        handled = makeRoomForDigit(backspace);
    // A handler that returns false may still have changed the text to prepare it; the key is then
    // typed into the result.
    if (handled)
        return event->accept();
    if (character == decimalSeparator()) {
        // A point or a comma goes in as the locale's separator.
        insert(QString(character));
        return event->accept();
    }
    QLineEdit::keyPressEvent(event);
}

bool NumEdit::refuses(QChar character) const
{
    const bool accepted = character.isDigit() || character == QLatin1Char('-') || character == decimalSeparator()
                          || character == QChar(0x08);
    if (!accepted)
        return true;
    // Nothing may be typed in front of the minus sign.
    if (value() < 0 && cursorPosition() == 0 && !hasSelectedText() && character != QLatin1Char('-'))
        return true;
    // Without decimals there is no place for a separator.
    return character == decimalSeparator() && decimals_ == 0;
}

bool NumEdit::toggleSign()
{
    // With everything selected the minus is typed over the old number and starts a new negative
    // one.
    if (allSelected())
        return false;
    const double current = value();
    const int caret = cursorPosition();
    QString changed = text();
    if (current > 0)
        changed.prepend(QLatin1Char('-'));
    else if (current < 0)
        changed.remove(0, 1);
    else
        return true;
    // The caret keeps its place among the digits: at 2 in "12,50" it goes to 3 in "-12,50". A
    // caret already at 0 stays there when the minus is removed. A value of 0 takes no sign and the
    // key is swallowed.
    const int moved = int(changed.size() - text().size());
    setText(changed);
    setCursorPosition(qMax(0, caret + moved));
    return true;
}

bool NumEdit::placeSeparator()
{
    if (allSelected())
        return false;
    const QString current = text();
    const qsizetype separator = current.indexOf(decimalSeparator());
    // A separator already present is never typed twice; the caret just steps behind it.
    if (separator >= 0) {
        setCursorPosition(int(separator + 1));
        return true;
    }
    const int caret = cursorPosition();
    // What follows the caret becomes the decimals, so the excess is cut first. With two decimals,
    // "12345" and the caret at 2 shrink to "1234", and the separator then makes "12,34".
    if (current.size() - caret > decimals_) {
        setText(current.left(caret + decimals_));
        setCursorPosition(caret);
    }
    return false;
}

bool NumEdit::makeRoomForDigit(bool backspace)
{
    const QString current = text();
    const qsizetype separator = current.indexOf(decimalSeparator());
    const int caret = cursorPosition();
    // Only a caret behind the separator, with the decimals full and nothing selected, needs room;
    // the integer part may grow freely. Typing 5 at position 4 of "12,34" first leaves "12,3" and
    // then gives "12,35".
    if (separator < 0 || caret <= separator || hasSelectedText() || current.size() - separator - 1 < decimals_)
        return false;
    if (caret < current.size()) {
        // The new digit takes the place of the last one.
        setText(current.left(current.size() - 1));
        setCursorPosition(caret);
        return false;
    }
    if (backspace)
        return false;
    QApplication::beep();
    return true;
}

void NumEdit::focusInEvent(QFocusEvent *event)
{
    // Tidies what was left half typed, so "12," comes back as "12,00" at two decimals. It has to
    // precede selectAll, since setText drops the selection.
    setText(fixedText(value()));
    QLineEdit::focusInEvent(event);
    selectAll();
    selectOnClick_ = event->reason() == Qt::MouseFocusReason;
}

void NumEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // The click that brought the focus selects the whole text instead of placing the caret.
    if (selectOnClick_)
        selectAll();
    selectOnClick_ = false;
}

void NumEdit::focusOutEvent(QFocusEvent *event)
{
    // Switching to another window or opening a popup is not an exit from the field, so the range
    // is not enforced then.
    const bool leavesWithinWindow = event->reason() != Qt::ActiveWindowFocusReason
                                    && event->reason() != Qt::PopupFocusReason;
    if (leavesWithinWindow && !inRange()) {
        if (isSignalConnected(QMetaMethod::fromSignal(&NumEdit::outOfRange)))
            emit outOfRange();
        else
            QApplication::beep();
        // The focus comes back before the other control gets it, and the exit is not completed.
        setFocus(event->reason());
        selectAll();
        return;
    }
    update();
    QLineEdit::focusOutEvent(event);
}

void NumEdit::paintEvent(QPaintEvent *event)
{
    // The unfocused painting leaves the text itself untouched, so value() reads the same in both
    // states.
    if (hasFocus())
        return QLineEdit::paintEvent(event);
    paintValue();
}

void NumEdit::paintValue()
{
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins())
                           .adjusted(2, 0, -2, 0);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // Keeps a number too long for the control from being drawn over its frame.
    painter.setClipRect(area);
    painter.drawText(area, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, paintedText());
}

} // namespace framework

/*
 * Both controls repaint from their linked field whenever the link calls back, and the edit also
 * writes each typed text into the field. writing_ separates the two directions: while a typed text
 * is being stored, the field's change does not rewrite the text under the cursor.
 */
#include "DBEdit.h"

#include "ErrorGuard.h"
#include "db/Query.h"

namespace framework {

DBEdit::DBEdit(const QString &fieldName, QWidget *parent)
    : QLineEdit(parent)
    , link_(fieldName, [this] { showField(); }, this)
{
    // textEdited fires for typing but not for setText, so showing a field never writes it back.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) { writeField(text); });
}

void DBEdit::showField()
{
    if (writing_)
        return;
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
        query->fieldByName(link_.fieldName()).setAsString(text);
    });
    writing_ = false;
}

DBText::DBText(const QString &fieldName, QWidget *parent)
    : QLabel(parent)
    , link_(fieldName, [this] {
        const db::Field *field = link_.field();
        setText(field ? field->displayText() : QString());
    }, this)
{
}

} // namespace framework

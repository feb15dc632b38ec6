#pragma once

#include "FieldLink.h"

#include <QLabel>
#include <QLineEdit>

namespace framework {

// DBEdit: an edit showing one field of the current record; what the user types is written into the field at
// once, putting the query into edit state when it browses. A text the field cannot take (a date typed
// half-way, an impossible date) leaves the field as it was until the user leaves the edit: then it is refused
// with a message and the field's value shown again.
class DBEdit : public QLineEdit {
    Q_OBJECT

public:
    DBEdit(const QString &fieldName, QWidget *parent = nullptr);

    void setQuery(db::Query *query) { link_.setQuery(query); }
    db::Query *query() const { return link_.query(); }

    // Refuses a typed text the field could not take: shows the message and throws db::Abort, leaving the
    // text in the edit to be corrected.
    void checkTypedText();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showField();
    void writeField(const QString &text);
    // The text as the field reads it: a masked edit's separators without digits are no value.
    QString fieldText(const QString &text) const;

    FieldLink link_;
    bool writing_ = false;
    bool unconvertible_ = false;
};

// A read-only text showing one field of the current record.
class DBText : public QLabel {
    Q_OBJECT

public:
    DBText(const QString &fieldName, QWidget *parent = nullptr);

    void setQuery(db::Query *query) { link_.setQuery(query); }
    // How the stored text shows, for a field whose values the window translates (a state's name).
    void setDisplay(std::function<QString(const QString &)> display);

private:
    void refresh();

    FieldLink link_;
    std::function<QString(const QString &)> display_;
};

} // namespace framework

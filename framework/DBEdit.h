#pragma once

#include "FieldLink.h"

#include <QLabel>
#include <QLineEdit>

namespace framework {

// An edit showing one field of the current record; what the user types is written into the field at
// once, putting the query into edit state when it browses.
class DBEdit : public QLineEdit {
    Q_OBJECT

public:
    DBEdit(const QString &fieldName, QWidget *parent = nullptr);

    void setQuery(db::Query *query) { link_.setQuery(query); }
    db::Query *query() const { return link_.query(); }

private:
    void showField();
    void writeField(const QString &text);

    FieldLink link_;
    bool writing_ = false;
};

// A read-only text showing one field of the current record.
class DBText : public QLabel {
    Q_OBJECT

public:
    DBText(const QString &fieldName, QWidget *parent = nullptr);

    void setQuery(db::Query *query) { link_.setQuery(query); }

private:
    FieldLink link_;
};

} // namespace framework

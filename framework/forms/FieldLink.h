#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace db {
class Field;
class Query;
}

namespace framework {

// Ties a control to one field of a query: the control is told to show the field again whenever the
// current record, its values or the query's state change.
class FieldLink : public QObject {
    Q_OBJECT

public:
    FieldLink(QString fieldName, std::function<void()> refresh, QObject *parent);

    void setQuery(db::Query *query);
    db::Query *query() const { return query_; }
    const QString &fieldName() const { return fieldName_; }
    // The field while the query is open and has it, else nullptr.
    db::Field *field() const;

private:
    QString fieldName_;
    std::function<void()> refresh_;
    QPointer<db::Query> query_;
    QList<QMetaObject::Connection> connections_;
};

} // namespace framework

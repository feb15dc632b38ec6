#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

class Statement;

// One named parameter of a query. Every occurrence of the name in the statement takes this one value.
class Param {
public:
    explicit Param(QString name) : name_(std::move(name)) {}

    const QString &name() const { return name_; }
    const QVariant &value() const { return value_; }
    bool isNull() const;
    // False until a value (NULL included) was given; opening a query with such a parameter fails.
    bool isBound() const { return bound_; }

    void setValue(const QVariant &value);
    void setAsFloat(double value) { setValue(value); }
    void setAsInteger(qlonglong value) { setValue(value); }
    void setAsString(const QString &value) { setValue(value); }
    void setAsDateTime(const QDateTime &value) { setValue(value); }
    // A date without time: midnight of that day.
    void setAsDate(const QDate &value) { setValue(QDateTime(value, QTime(0, 0))); }
    void clear() { setValue(QVariant()); }

    double asFloat() const { return value_.toDouble(); }
    QString asString() const { return value_.toString(); }

private:
    QString name_;
    QVariant value_;
    bool bound_ = false;
};

// The parameters of a query, each name once, compared without regard to case.
class Params {
public:
    // Rebuilds the list from the names of a statement, keeping the values of names that remain.
    void rebuild(const QStringList &names);

    int count() const { return int(params_.size()); }
    Param &at(int index) { return params_[size_t(index)]; }
    const Param &at(int index) const { return params_[size_t(index)]; }
    // Accepts the name with or without its colon; throws DbError "Parameter 'X' not found".
    Param &byName(const QString &name);
    Param *find(const QString &name);

    // Binds every parameter to a prepared statement; throws DbError for one never given a value.
    void bindTo(Statement &statement) const;

private:
    std::vector<Param> params_;
};

} // namespace db

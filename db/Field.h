#pragma once

#include "Types.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

class Query;

// One column of an open query, seen through the query's current record. A field keeps its settings
// (formats, label, flags) while the query is closed and reopened with a column of the same name.
class Field {
public:
    Field(Query &query, QString name);
    Field(const Field &) = delete;
    Field &operator=(const Field &) = delete;

    const QString &name() const { return name_; }
    FieldType type() const { return type_; }
    int index() const { return index_; }
    bool isNumeric() const { return type_ == FieldType::Float || type_ == FieldType::Integer; }

    // Value of the current record (of the edit buffer while editing); NULL is an invalid QVariant.
    QVariant value() const;
    // The value the record had when read from the database; NULL while inserting.
    QVariant oldValue() const;
    bool isNull() const { return db::isNull(value()); }
    // True when the value was set during the current edit or insert.
    bool isModified() const;

    // Conversions of the classic data-access layer: NULL reads as "", 0, 0, an invalid date, false.
    QString asString() const { return textOf(value()); }
    double asFloat() const;
    qlonglong asInteger() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;

    // Stores a value converted to the field's type; the query must be in edit or insert state.
    void setValue(const QVariant &value);
    // Reads the text as the field's type (numbers and dates in the library's format settings); empty text
    // stores NULL.
    void setAsString(const QString &text);
    void clear() { setValue(QVariant()); }

    // Formats: numbers take number patterns (",0.000"), dates take date patterns ("dd/mm/yyyy").
    const QString &displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString &format) { displayFormat_ = format; }
    const QString &editFormat() const { return editFormat_; }
    void setEditFormat(const QString &format) { editFormat_ = format; }
    QString displayText() const { return displayTextOf(value()); }
    QString editText() const;
    // The display text of a value of this field taken from any record.
    QString displayTextOf(const QVariant &value) const;
    // The text form of a value of this field (as asString).
    QString textOf(const QVariant &value) const;

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // The caption of the field's column; the field name until set.
    QString displayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void setDisplayLabel(const QString &label) { displayLabel_ = label; }

private:
    friend class Query;
    void bindColumn(int index, FieldType type);
    QVariant converted(const QVariant &value) const;
    QVariant parsed(const QString &text) const;

    Query &query_;
    QString name_;
    FieldType type_ = FieldType::Unknown;
    int index_ = -1;
    QString displayFormat_;
    QString editFormat_;
    QString displayLabel_;
    bool readOnly_ = false;
    bool visible_ = true;
};

} // namespace db

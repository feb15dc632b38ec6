/*
 * Holds what a running block can read and turns a compiled reference into its present value.
 * Bindings are set from outside and outlive a run, while variables, loop records and the row count
 * are replaced by start(), which has to come first because slots are indexed directly.
 */
#include "BlockEnvironment.h"

#include "../Connection.h"
#include "../DbError.h"
#include "../Types.h"

namespace db::block {

void BlockEnvironment::bind(const QString &name, const QVariant &value)
{
    // Oracle has no empty text: a procedure given an empty bound string sees NULL.
    const bool emptyText = value.typeId() == QMetaType::QString && value.toString().isEmpty();
    bindings_.insert(db::parameterKey(name), emptyText || isNull(value) ? QVariant() : value);
}

void BlockEnvironment::start(int variableCount, int recordCount)
{
    // New elements are invalid QVariants, the same NULL that bind() stores, so an unassigned
    // variable reads as NULL.
    variables_ = QVector<QVariant>(variableCount);
    records_ = QVector<Row>(recordCount);
    rowCount_ = QVariant();
}

QVariant BlockEnvironment::value(const Reference &reference) const
{
    switch (reference.kind) {
    case Reference::Kind::BlockParameter:
        // A name that was never bound gives an invalid QVariant, so it reads as NULL instead of
        // failing.
        return bindings_.value(db::parameterKey(reference.parameter));
    case Reference::Kind::Variable:
        return variables_[reference.slot];
    case Reference::Kind::RowCount:
        return rowCount_;
    case Reference::Kind::RecordField: {
        const Row &record = records_[reference.slot];
        const auto found = record.constFind(reference.field);
        if (found == record.constEnd())
            throw DbError(QStringLiteral("PLS-00302: component '%1' must be declared").arg(reference.field.toUpper()));
        return *found;
    }
    }
    return {};
}

} // namespace db::block

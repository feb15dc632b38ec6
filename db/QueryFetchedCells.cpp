/*
 * Packs values into small tagged cells and rebuilds a QVariant only when one is read. The kind of
 * a cell tells which union member is in use: a number, an offset into the shared bytes, or a
 * position in others_. Readers therefore switch on the kind before touching the union.
 */
#include "QueryFetchedCells.h"

#include "Types.h"

namespace db {

// Overwriting a cell leaves its former entry in others_, so the positions held by other cells stay
// correct.
FetchedCells::Cell FetchedCells::encoded(const QVariant &value)
{
    if (!value.isValid())
        return Cell{{0}, 0, Kind::Null};
    if (value.typeId() == QMetaType::LongLong)
        return Cell{{value.toLongLong()}, 0, Kind::Integer};
    Cell cell{{0}, 0, value.typeId() == QMetaType::Double ? Kind::Float : Kind::Other};
    if (cell.kind == Kind::Float) {
        // The braces above set the integer member, so the double has to be assigned separately.
        cell.real = value.toDouble();
    } else {
        cell.offset = qsizetype(others_.size());
        others_.push_back(value);
    }
    return cell;
}

bool FetchedCells::isNull(int row, int column) const
{
    const Cell &stored = cell(row, column);
    // A valid QVariant can still count as null, so Other cells need this second test.
    return stored.kind == Kind::Null || (stored.kind == Kind::Other && db::isNull(others_[size_t(stored.offset)]));
}

int FetchedCells::typeId(int row, int column) const
{
    const Cell &stored = cell(row, column);
    switch (stored.kind) {
    case Kind::Null:
        return QMetaType::UnknownType;
    case Kind::Integer:
        return QMetaType::LongLong;
    case Kind::Float:
        return QMetaType::Double;
    case Kind::Text:
        return QMetaType::QString;
    case Kind::Blob:
        return QMetaType::QByteArray;
    case Kind::Other:
        break;
    }
    return others_[size_t(stored.offset)].typeId();
}

QVariant FetchedCells::value(int row, int column) const
{
    const Cell &stored = cell(row, column);
    switch (stored.kind) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return qlonglong(stored.integer);
    case Kind::Float:
        return stored.real;
    case Kind::Text:
        // Texts lie back to back without terminators: after "ab", "cde" has offset 2 and size 3.
        return QString::fromUtf8(bytes_.constData() + stored.offset, stored.size);
    case Kind::Blob:
        // SQLite hands out an empty blob as a null pointer, which reads as a null QByteArray.
        return stored.size == 0 ? QByteArray() : QByteArray(bytes_.constData() + stored.offset, stored.size);
    case Kind::Other:
        break;
    }
    // Only Other gets here, where the offset is an index, not a byte position.
    return others_[size_t(stored.offset)];
}

QVector<QVariant> FetchedCells::rowValues(int row) const
{
    QVector<QVariant> values;
    values.reserve(columns_);
    for (int column = 0; column < columns_; ++column)
        values.append(value(row, column));
    return values;
}

} // namespace db

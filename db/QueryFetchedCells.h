#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>
#include <cstring>
#include <vector>

namespace db {

// The values of the rows a query read, row after row in one buffer. Texts and blobs stay in their stored
// bytes until read, so that reading a large result costs no allocation per value.
class FetchedCells {
public:
    explicit FetchedCells(int columnCount = 0) : columns_(columnCount) {}

    int columnCount() const { return columns_; }
    int rowCount() const { return columns_ == 0 ? 0 : int(cells_.size() / columns_); }

    // Adds a row of NULLs and returns its position; its values are then set column by column.
    int appendRow()
    {
        cells_.resize(cells_.size() + columns_);
        return rowCount() - 1;
    }
    void setInteger(int row, int column, qint64 value) { at(row, column) = Cell{{value}, 0, Kind::Integer}; }
    void setFloat(int row, int column, double value)
    {
        Cell &cell = at(row, column);
        cell.real = value;
        cell.kind = Kind::Float;
    }
    // Empty text stays NULL, as in Oracle. A text equal to the one above it in its column shares its bytes:
    // sorted results repeat descriptions and names row after row.
    void setText(int row, int column, const char *utf8, qsizetype size)
    {
        if (size <= 0)
            return;
        if (row > 0) {
            const Cell &above = cell(row - 1, column);
            if (above.kind == Kind::Text && above.size == size
                && std::memcmp(bytes_.constData() + above.offset, utf8, size_t(size)) == 0) {
                at(row, column) = above;
                return;
            }
        }
        at(row, column) = stored(Kind::Text, utf8, size);
    }
    void setBlob(int row, int column, const char *bytes, qsizetype size)
    {
        at(row, column) = stored(Kind::Blob, bytes, size);
    }
    // Any value, for statements that hand their values over as QVariants.
    void setValue(int row, int column, const QVariant &value) { at(row, column) = encoded(value); }

    bool isNull(int row, int column) const;
    // The type the value reads as, without building it.
    int typeId(int row, int column) const;
    QVariant value(int row, int column) const;
    QVector<QVariant> rowValues(int row) const;

private:
    enum class Kind : quint8 { Null, Integer, Float, Text, Blob, Other };
    struct Cell {
        // The number itself, the offset of the bytes in bytes_, or the position in others_.
        union {
            qint64 integer;
            double real;
            qsizetype offset;
        };
        qint32 size;
        Kind kind;
    };

    const Cell &cell(int row, int column) const { return cells_[qsizetype(row) * columns_ + column]; }
    Cell &at(int row, int column) { return cells_[qsizetype(row) * columns_ + column]; }
    Cell encoded(const QVariant &value);
    Cell stored(Kind kind, const char *bytes, qsizetype size)
    {
        Cell cell{{0}, qint32(size), kind};
        cell.offset = bytes_.size();
        if (size > 0) {
            bytes_.resize(cell.offset + size);
            std::memcpy(bytes_.data() + cell.offset, bytes, size_t(size));
        }
        return cell;
    }

    int columns_;
    // QList and QByteArray grow by realloc, which remaps a large block's pages instead of copying them.
    QList<Cell> cells_;
    QByteArray bytes_;
    std::vector<QVariant> others_;
};

// A statement that can append its current row straight to fetched cells, skipping the QVariants.
class CellSource {
public:
    virtual void appendStoredRow(FetchedCells &cells) const = 0;

protected:
    ~CellSource() = default;
};

} // namespace db

/*
 * Collects rows in memory and writes them as multi-row INSERT statements. insert() starts a write
 * when the batch fills, either directly or through batchFull, and flush() writes whatever is
 * pending. Rows left below a full batch are written only by an explicit flush(), so callers must
 * end with one: with batches of 200, 450 rows leave 50 for it.
 */
#include "RowBatchWriter.h"

#include "db/DbError.h"

namespace standin {

namespace {

// A hundred rows or so per statement: the round trips to a server are already few, and SQLite's look-up
// of a statement's parameter names grows with the square of their number.
constexpr int kParametersPerStatement = 2000;
constexpr int kMaximumBatchRows = 200;

// The letter between the numbers keeps names distinct: row 1, column 12 is r1c12 and row 11,
// column 2 is r11c2.
QString parameterName(int row, int column) { return QStringLiteral("r%1c%2").arg(row).arg(column); }

} // namespace

// Eight columns would allow 250 rows and are capped at 200; thirty give 66. The lower bound keeps
// at least one row for very wide tables.
RowBatchWriter::RowBatchWriter(db::Connection &connection, QString table, const QStringList &columns)
    : connection_(connection), table_(std::move(table)), columns_(columns),
      batchRows_(qBound(1, kParametersPerStatement / int(qMax<qsizetype>(1, columns.size())), kMaximumBatchRows))
{
}

std::unique_ptr<db::Statement> RowBatchWriter::statementFor(int rows)
{
    QStringList tuples;
    for (int row = 0; row < rows; ++row) {
        QStringList values;
        for (int column = 0; column < columns_.size(); ++column)
            values << QLatin1Char(':') + parameterName(row, column);
        tuples << QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return connection_.prepareNative(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES %3")
                                         .arg(table_, columns_.join(QStringLiteral(", ")), tuples.join(QStringLiteral(", "))));
}

void RowBatchWriter::insert(const QVariantList &values)
{
    if (values.size() != columns_.size())
        throw db::DbError(QStringLiteral("Demo row with %1 values for %2 columns").arg(values.size()).arg(columns_.size()));
    pending_ << values;
    if (pending_.size() < batchRows_)
        return;
    if (batchFull)
        batchFull();
    else
        flush();
}

void RowBatchWriter::flush()
{
    if (pending_.isEmpty())
        return;
    const int rows = int(pending_.size());
    std::unique_ptr<db::Statement> partial;
    // The full-size statement is prepared once and reused; other sizes get a statement that lives
    // for this call only.
    if (rows == batchRows_ && !fullBatch_)
        fullBatch_ = statementFor(rows);
    db::Statement &statement = rows == batchRows_ ? *fullBatch_ : *(partial = statementFor(rows));
    statement.reset();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns_.size(); ++column)
            statement.bind(parameterName(row, column), pending_[row][column]);
    // Rows are cleared only after the step, so they stay pending if it throws.
    statement.step();
    pending_.clear();
}

} // namespace standin

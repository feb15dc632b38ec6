/*
 * Executes compiled fragments as prepared statements fed from the environment. SQL goes through
 * ready(), which binds the values current at that moment; execute(), fetchAll() and singleRow()
 * then step the statement, and values() and holds() build on singleRow().
 */
#include "FragmentRunner.h"

#include "../DbError.h"

namespace db::block {

FragmentRunner::FragmentRunner(Connection &connection, const BlockEnvironment &environment)
    : connection_(connection), environment_(environment)
{
}

Statement &FragmentRunner::ready(const SqlFragment &fragment)
{
    // The key is the fragment's address, so the tree must stay in place while the runner lives. A
    // prepare that throws leaves an empty entry, and the next call tries again.
    std::unique_ptr<Statement> &statement = statements_[&fragment];
    if (!statement)
        statement = connection_.prepare(fragment.sql);
    statement->reset();
    for (const Reference &reference : fragment.references)
        statement->bind(reference.parameter, environment_.value(reference));
    return *statement;
}

qint64 FragmentRunner::execute(const SqlFragment &statement)
{
    Statement &prepared = ready(statement);
    // Rows a statement may return are dropped; stepping to the end completes the change before it
    // is counted.
    while (prepared.step()) {
    }
    return prepared.rowsAffected();
}

QVector<Row> FragmentRunner::fetchAll(const SqlFragment &query)
{
    Statement &prepared = ready(query);
    QStringList columns;
    for (int column = 0; column < prepared.columnCount(); ++column)
        columns << prepared.columnName(column).toLower();
    QVector<Row> rows;
    while (prepared.step()) {
        Row row;
        for (int column = 0; column < columns.size(); ++column)
            row.insert(columns[column], prepared.value(column));
        rows.append(std::move(row));
    }
    return rows;
}

QVariantList FragmentRunner::singleRow(const SqlFragment &select)
{
    Statement &prepared = ready(select);
    if (!prepared.step())
        throw DbError(QStringLiteral("No row evaluating: %1").arg(select.sql));
    QVariantList row;
    for (int column = 0; column < prepared.columnCount(); ++column)
        row << prepared.value(column);
    // An unfinished read would keep the connection's automatic commit from happening.
    prepared.reset();
    return row;
}

QVariantList FragmentRunner::values(const ValueList &values)
{
    // For v_a and v_b + 1 the SELECT yields one column: item 0 comes from the environment, item 1
    // from column 0.
    const QVariantList computed = values.select ? singleRow(*values.select) : QVariantList();
    QVariantList result;
    for (const ValueList::Item &item : values.items)
        result << (item.direct ? environment_.value(*item.direct) : computed.value(item.column));
    return result;
}

bool FragmentRunner::holds(const SqlFragment &condition)
{
    return singleRow(condition).value(0).toInt() == 1;
}

} // namespace db::block

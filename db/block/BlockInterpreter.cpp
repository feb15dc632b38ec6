/*
 * Runs a parsed block by walking its nodes in order. Expressions, conditions and SQL go to the
 * fragment runner, and results are stored in the environment, where later fragments find them.
 * Exceptions are not caught here, so the first one ends the walk.
 */
#include "BlockInterpreter.h"

namespace db::block {

BlockInterpreter::BlockInterpreter(Connection &connection, BlockEnvironment &environment, FragmentRunner &runner)
    : connection_(connection), environment_(environment), runner_(runner)
{
}

void BlockInterpreter::run(const BlockNode &block)
{
    // Runs on every entry to the block, so a block nested in a loop resets its variables each
    // time. The order lets an initial value read variables declared above it.
    for (const Declaration &declaration : block.declarations) {
        const QVariant initial = declaration.initialValue ? runner_.values(*declaration.initialValue).value(0) : QVariant();
        environment_.setVariable(declaration.slot, initial);
    }
    runAll(block.body);
}

void BlockInterpreter::runAll(const NodeList &nodes)
{
    // The overload is chosen by node type; a nested block comes back to the public run().
    for (const Node &node : nodes)
        std::visit([this](const auto &content) { run(content); }, node.content);
}

void BlockInterpreter::run(const CallNode &call)
{
    connection_.callProcedure(call.procedure, runner_.values(call.arguments));
}

void BlockInterpreter::run(const SqlNode &sql)
{
    // Procedure calls, assignments and COMMIT leave the row count of the last DML statement in
    // place.
    environment_.setRowCount(runner_.execute(sql.statement));
}

void BlockInterpreter::run(const TransactionNode &transaction)
{
    // Without an open transaction every statement has already committed on its own.
    if (!connection_.inTransaction())
        return;
    if (transaction.commit)
        connection_.commit();
    else
        connection_.rollback();
}

void BlockInterpreter::run(const AssignNode &assignment)
{
    environment_.setVariable(assignment.slot, runner_.values(assignment.value).value(0));
}

void BlockInterpreter::run(const IfNode &branches)
{
    for (const Branch &branch : branches.branches) {
        // The first condition that holds wins, and those after it are not evaluated.
        if (runner_.holds(branch.condition)) {
            runAll(branch.body);
            return;
        }
    }
    runAll(branches.otherwise);
}

void BlockInterpreter::run(const ForNode &loop)
{
    // Fetched in full first: the body often changes the tables the query reads.
    const QVector<Row> rows = runner_.fetchAll(loop.query);
    for (const Row &row : rows) {
        // Set before the body, whose fragments read the current row through this slot.
        environment_.setRecord(loop.recordSlot, row);
        runAll(loop.body);
    }
}

} // namespace db::block

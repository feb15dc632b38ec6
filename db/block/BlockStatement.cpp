/*
 * Runs a whole block in one step over the environment and runner it owns, yielding no row.
 */
#include "BlockStatement.h"

#include "BlockInterpreter.h"

namespace db::block {

BlockStatement::BlockStatement(Connection &connection, BlockTree tree)
    : connection_(connection), tree_(std::move(tree)), runner_(connection, environment_)
{
}

bool BlockStatement::step()
{
    if (ran_)
        return false;
    // Set before the run, so a block that throws stays finished until reset().
    ran_ = true;
    environment_.start(tree_.variableCount, tree_.recordCount);
    BlockInterpreter(connection_, environment_, runner_).run(tree_.root);
    return false;
}

} // namespace db::block

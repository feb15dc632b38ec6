#pragma once

#include "../Connection.h"
#include "BlockEnvironment.h"
#include "FragmentRunner.h"

namespace db::block {

// Walks a block's statement tree once. Errors leave what already ran as it is, in the connection's
// transaction or committed, as an unhandled exception in Oracle does for the statements before it.
class BlockInterpreter {
public:
    BlockInterpreter(Connection &connection, BlockEnvironment &environment, FragmentRunner &runner);

    void run(const BlockNode &block);

private:
    void runAll(const NodeList &nodes);
    void run(const CallNode &call);
    void run(const SqlNode &sql);
    void run(const TransactionNode &transaction);
    void run(const AssignNode &assignment);
    void run(const IfNode &branches);
    void run(const ForNode &loop);

    Connection &connection_;
    BlockEnvironment &environment_;
    FragmentRunner &runner_;
};

} // namespace db::block

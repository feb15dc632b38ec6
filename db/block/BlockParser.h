#pragma once

#include "BlockTree.h"

#include <functional>

namespace db::block {

// Tells the parser whether a lower-case dotted name is a procedure the connection can call.
using ProcedureLookup = std::function<bool(const QString &name)>;

// Parses an anonymous block into its statement tree. Constructs the executor does not run, unknown
// procedures and syntax errors raise db::DbError before anything runs.
BlockTree parseBlock(const QString &blockText, const ProcedureLookup &isProcedure);

} // namespace db::block

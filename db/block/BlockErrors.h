#pragma once

#include "../DbError.h"

namespace db::block {

// A PL/SQL construct the executor does not run, named for whoever wrote the block.
[[noreturn]] inline void unsupported(const QString &construct)
{
    throw DbError(QStringLiteral("Unsupported PL/SQL construct: %1").arg(construct));
}

} // namespace db::block

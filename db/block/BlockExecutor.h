#pragma once

#include "../Connection.h"

#include <memory>

namespace db::block {

// True when the text is an anonymous PL/SQL block (starts with BEGIN or DECLARE after blanks and comments).
bool isAnonymousBlock(const QString &sql);

// A statement that runs an anonymous block on the connection: host procedure calls, DML, COMMIT,
// ROLLBACK, NULL, IF/ELSIF/ELSE, FOR rec IN (SELECT ...) LOOP, SQL%ROWCOUNT, record fields, nested blocks
// and DECLAREd variables with assignment. Anything else, and a call of an unknown procedure, fails at
// prepare time with a DbError naming it.
std::unique_ptr<Statement> prepareBlock(Connection &connection, const QString &blockText);

} // namespace db::block

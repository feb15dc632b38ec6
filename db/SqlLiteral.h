#pragma once

#include <QString>

namespace db {

// A text as a SQL string literal, single quotes doubled. The only way the library writes a value into SQL
// text; everything else goes through parameters.
QString quotedLiteral(const QString &text);

} // namespace db

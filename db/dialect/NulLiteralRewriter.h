#pragma once

#include <QString>

namespace db::dialect {

// SQLite reads a statement's text only up to its first NUL character, so a text literal holding one would
// cut the statement short. Such a literal is written as a cast of its UTF-8 bytes, which keeps every
// character; other literals are left as they are.
QString rewriteNulLiterals(const QString &sql);

} // namespace db::dialect

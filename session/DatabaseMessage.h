#pragma once

#include <QString>

namespace session {

// The readable message the database's error table gives for a raw database error ("database is locked",
// "ORA-00054: ..."), or the raw text itself when there is none or the database cannot be asked. Never throws.
QString readableDatabaseMessage(const QString &rawMessage);

} // namespace session

#pragma once

#include "OracleTranslator.h"

#include <QString>
#include <optional>

namespace db::dialect {

// "SET ROLE role [IDENTIFIED BY password]" becomes a call of the host's role function (role, password);
// nothing for any other statement. Without a role function the statement raises db::DbError.
std::optional<QString> translateSetRole(const QString &sql, const QString &roleFunction,
                                        Target target = Target::Sqlite);

} // namespace db::dialect

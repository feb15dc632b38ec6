#pragma once

#include <QString>
#include <optional>

namespace db::dialect {

// "SET ROLE role [IDENTIFIED BY password]" becomes a call of the host function korva.set_role(role,
// password); nothing for any other statement.
std::optional<QString> translateSetRole(const QString &sql);

} // namespace db::dialect

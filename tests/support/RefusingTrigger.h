#pragma once

#include "db/Connection.h"

namespace testing_support {

// A trigger of the store at hand that refuses every `event` ("INSERT", "UPDATE", "DELETE") on the host table
// ("korva_pcp.name") with the message, as the host's own rules would; `when` narrows it to some rows
// ("NEW.COLUMN = 1"). `name` names the trigger, which dropRefusal removes again.
void refuseWrites(db::Connection &connection, const QString &name, const QString &event, const QString &table,
                  const QString &message, const QString &when = {});
void dropRefusal(db::Connection &connection, const QString &name, const QString &table);

} // namespace testing_support

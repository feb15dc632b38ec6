/*
 * Turns a caught exception into text, trying the types that have a message() before falling back
 * to what(), read as UTF-8.
 */
#include "IntegrationError.h"

#include "db/DbError.h"

namespace webhooks {

QString failureMessage(const std::exception &failure)
{
    if (const auto *integration = dynamic_cast<const IntegrationError *>(&failure))
        return integration->message();
    if (const auto *database = dynamic_cast<const db::DbError *>(&failure))
        return database->message();
    return QString::fromUtf8(failure.what());
}

} // namespace webhooks

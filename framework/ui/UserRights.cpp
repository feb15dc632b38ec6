/*
 * Runs one SELECT on DUAL that reads three package values in a single round trip and turns them
 * into the UserRights flags.
 */
#include "UserRights.h"

#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"

namespace framework {

UserRights readUserRights()
{
    db::Query query(korva::kDataBase,
                    {QStringLiteral("SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, "
                                    "NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
                                    "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL")});
    query.open();
    // Only an exact 1 restricts; NVL has already turned a null into 0, which leaves the flag
    // false.
    const auto restricted = [&](const char *name) { return query.fieldByName(QLatin1String(name)).asInteger() == 1; };
    return {restricted("NO_INSERT"), restricted("NO_UPDATE"), restricted("NO_DELETE")};
}

} // namespace framework

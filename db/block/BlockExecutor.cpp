#include "BlockExecutor.h"

#include "../DbError.h"

namespace db::block {

bool isAnonymousBlock(const QString &sql)
{
    const QString head = sql.trimmed().left(8).toUpper();
    return head.startsWith(QLatin1String("BEGIN")) || head.startsWith(QLatin1String("DECLARE"));
}

std::unique_ptr<Statement> prepareBlock(Connection &, const QString &)
{
    throw DbError(QStringLiteral("Anonymous blocks are not supported yet"));
}

} // namespace db::block

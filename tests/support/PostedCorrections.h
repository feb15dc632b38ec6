#pragma once

#include "db/Connection.h"

#include <QStringList>

namespace testing_support {

// The stock postings an inventory wrote, one "product units/kg" text per posting, by product.
QStringList postedCorrections(db::Connection &connection, qint64 inventory);

} // namespace testing_support

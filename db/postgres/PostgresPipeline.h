#pragma once

#include <QList>
#include <QVariantMap>

namespace db {

class PostgresConnection;
class PostgresStatement;

namespace postgres {

// Runs the statement once for each set of parameters in libpq's pipeline mode, inside the connection's open
// transaction: the runs go out in batches without waiting for each one's answer, so that a thousand runs cost
// about one round trip. The runs are one step of the transaction, under one savepoint: the first run that
// fails undoes them all, the runs after it are not made, and its error is raised. Returns the rows changed.
qint64 runEachPipelined(PostgresConnection &connection, PostgresStatement &statement,
                        const QList<QVariantMap> &parameterSets);

} // namespace postgres

} // namespace db

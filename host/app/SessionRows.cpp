/*
 * Stores the parameters as numbered rows through one prepared insert, reused for the whole list;
 * an empty list writes nothing.
 */
#include "SessionRows.h"

#include "db/Connection.h"

namespace korvahost {

void writeSessionRows(db::Connection &connection, const QList<QPair<QString, QString>> &parameters)
{
    auto insert = connection.prepare(QStringLiteral(
        "insert into korva.korva_session (name, n_value, c_value) values (:name, :n_value, :c_value)"));
    int order = 0;
    for (const auto &[name, value] : parameters) {
        insert->reset();
        insert->bind(QStringLiteral("name"), QStringLiteral("*BDE*") + name);
        // Numbering starts at 1, so five parameters get 1 to 5 in list order.
        insert->bind(QStringLiteral("n_value"), ++order);
        insert->bind(QStringLiteral("c_value"), value);
        insert->step();
    }
}

} // namespace korvahost

/*
 * Makes writes to a host table fail with a chosen message by installing a trigger in the dialect
 * of the store in use. The quoted table name is a single identifier whose dot belongs to the name.
 */
#include "RefusingTrigger.h"

#include "Backend.h"

namespace testing_support {

void refuseWrites(db::Connection &connection, const QString &name, const QString &event, const QString &table,
                  const QString &message, const QString &when)
{
    if (!onServer()) {
        connection.executeNative(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON \"%3\" %4 BEGIN SELECT RAISE(ABORT, '%5'); END")
                                     .arg(name, event, table, when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when,
                                          message));
        return;
    }
    // The function comes first because the trigger refers to it. It is replaceable since
    // dropRefusal removes only the trigger, so a name can be used again. PostgreSQL wants the
    // condition in parentheses: "WHEN (NEW.COLUMN = 1)".
    connection.executeNative(QStringLiteral("CREATE OR REPLACE FUNCTION public.%1() RETURNS trigger LANGUAGE plpgsql"
                                            " AS $$BEGIN RAISE EXCEPTION '%2'; END$$;"
                                            "CREATE TRIGGER %1 BEFORE %3 ON \"%4\" FOR EACH ROW %5"
                                            " EXECUTE FUNCTION public.%1()")
                                 .arg(name, message, event, table,
                                      when.isEmpty() ? QString() : QStringLiteral("WHEN (") + when + QLatin1Char(')')));
}

void dropRefusal(db::Connection &connection, const QString &name, const QString &table)
{
    // PostgreSQL trigger names belong to their table; SQLite's are unique in the database.
    connection.executeNative(onServer() ? QStringLiteral("DROP TRIGGER %1 ON \"%2\"").arg(name, table)
                                        : QStringLiteral("DROP TRIGGER %1").arg(name));
}

} // namespace testing_support

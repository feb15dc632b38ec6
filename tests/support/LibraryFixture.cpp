/*
 * Gives each test the library singleton, loaded and connected to its own plant. SetUp opens the
 * connection that the helpers use; session rows have to be in the database before synchronise()
 * reads them.
 */
#include "support/LibraryFixture.h"

#include "host/app/PluginRolePassword.h"
#include "host/standin/database/StandinOpener.h"

void LibraryFixture::SetUp()
{
    app().load();
    connection = plant.open();
    // The plug-in configured as korva-host configures it: nothing more than a user of the demo has.
    korvahost::provideRolePassword(*connection);
}

void LibraryFixture::TearDown()
{
    // The library application is one instance for all tests, so a clock set by one test would
    // otherwise reach the next.
    app().setLocalClock([] { return QDateTime::currentDateTime(); });
    app().destroyNonModalWindows();
    app().release();
}

void LibraryFixture::writeSessionRows(const QList<QPair<QString, QString>> &rows)
{
    // Numbers the rows from 1 in list order, so n_value keeps the order given by the caller.
    int order = 0;
    for (const auto &[name, value] : rows)
        connection->execute(QStringLiteral("insert into korva.korva_session (name, n_value, c_value) values (:n, :o, :v)"),
                            {{QStringLiteral("n"), name}, {QStringLiteral("o"), ++order}, {QStringLiteral("v"), value}});
}

void LibraryFixture::synchroniseWithSessionRows(const QString &password)
{
    // The opener has to be in place before synchronising, since the plug-in then opens a
    // connection of its own from these rows.
    standin::installConnectionOpener();
    writeSessionRows({{"*BDE*SERVER NAME", plant.path()},
                      {"*BDE*USER NAME", "KORVA"},
                      {"*BDE*PASSWORD", password},
                      {"*BDE*DEFAULT COMPANY", "1"}});
    synchronise();
}

QString LibraryFixture::joined(const QString &sql, const QVariantMap &parameters, const QString &separator)
{
    auto statement = connection->prepare(sql);
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        statement->bind(it.key(), it.value());
    QStringList values;
    while (statement->step())
        values << statement->value(0).toString();
    // No rows give an empty text, and a null value gives an empty entry between separators.
    return values.join(separator);
}

/*
 * Disturbs the server while the load runs: at intervals it ends one client session's backend, and
 * once it runs the given restart command. Everything hangs on act, which the caller has to call
 * repeatedly with the elapsed seconds, as there is no timer here. The public counters tell how
 * many terminations and restarts took effect.
 */
#include "ServerFaults.h"

#include "db/Connection.h"
#include "host/standin/database/NativeSql.h"

#include <QProcess>
#include <cstdio>

namespace plant_load {

// The options are kept by reference and must outlive this object. The first termination falls due
// after one full interval, not at the start.
ServerFaults::ServerFaults(db::Connection &connection, const LoadOptions &options, double loadSeconds)
    : connection_(connection), options_(options), random_(options.seed), nextTermination_(options.terminateEvery),
      restartAt_(options.restartAfter >= 0 ? options.restartAfter : loadSeconds / 2)
{
}

void ServerFaults::act(double elapsed)
{
    if (options_.terminateEvery > 0 && elapsed >= nextTermination_) {
        // The due time moves by one interval per call, so a late call catches up one at a time:
        // with an interval of 10, a call at 25 s terminates one backend and leaves 20 as the next
        // due time.
        nextTermination_ += options_.terminateEvery;
        terminateOne();
    }
    if (!options_.restartCommand.isEmpty() && !restarted_ && elapsed >= restartAt_) {
        // Set before the command runs, so that a failing command is not tried again.
        restarted_ = true;
        const QString before = serverStart();
        std::fprintf(stderr, "restarting the server: %s\n", qPrintable(options_.restartCommand));
        // This blocks until the command has ended, and no other fault is dealt meanwhile.
        const int status = QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), options_.restartCommand});
        restarts = serverStart() != before ? 1 : 0;
        std::fprintf(stderr, "the restart command ended with %d; the server %s\n", status,
                     restarts ? "restarted" : "did NOT restart");
    }
}

QString ServerFaults::serverStart()
{
    // After a restart the first attempt can fail on the broken session; the second then runs on a
    // new one.
    for (int attempt = 0; attempt < 2; ++attempt)
        try {
            return standin::scalar(connection_, QStringLiteral("SELECT CAST(pg_postmaster_start_time() AS text)")).toString();
        } catch (const std::exception &) {
        }
    return {};
}

void ServerFaults::terminateOne()
{
    try {
        // The driver's own backend is left out, as are the server's background processes. The
        // order by pid ties a given draw to a definite entry of the list.
        const QList<QVariantList> backends = standin::rows(
            connection_, QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database()"
                                        " AND pid <> pg_backend_pid() AND backend_type = 'client backend' ORDER BY pid"));
        if (backends.isEmpty())
            return;
        // The remainder keeps the index inside the list: a draw of 15 among 7 backends picks index
        // 1.
        const qint64 pid = backends.at(int(random_() % quint32(backends.size()))).value(0).toLongLong();
        if (standin::scalar(connection_, QStringLiteral("SELECT pg_terminate_backend(CAST(:pid AS integer))"), {{QStringLiteral("pid"), pid}})
                .toBool())
            ++terminated;
    } catch (const std::exception &error) {
        // The error is reported and swallowed, so the load goes on.
        std::fprintf(stderr, "terminating a backend failed: %s\n", error.what());
    }
}

} // namespace plant_load

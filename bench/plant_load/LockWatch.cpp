/*
 * Samples which statements wait for a lock and sums the waiting sessions per statement text, for
 * averages at the end of the load. The caller drives it by calling sample repeatedly and print
 * once the load is over; the deadlock figure is the server's counter at print less its value at
 * construction.
 */
#include "LockWatch.h"

#include "db/Connection.h"
#include "host/standin/database/NativeSql.h"

#include <QList>
#include <QPair>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace plant_load {

// The deadlock query already runs through connection_, so that member must stay declared before
// deadlocksBefore_.
LockWatch::LockWatch(db::Connection &connection) : connection_(connection), deadlocksBefore_(deadlocks()) {}

void LockWatch::sample()
{
    if (std::chrono::steady_clock::now() < nextSample_)
        return;
    // The next time is set before the query, so a look that fails also waits its tenth of a
    // second. Looks missed in between are not made up.
    nextSample_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    try {
        for (const QVariantList &row : standin::rows(
                 connection_, QStringLiteral("SELECT left(regexp_replace(query, '\\s+', ' ', 'g'), 90), count(*)"
                                             " FROM pg_stat_activity WHERE datname = current_database()"
                                             " AND wait_event_type = 'Lock' GROUP BY 1")))
            waiting_[row.value(0).toString()] += row.value(1).toInt();
        // A look that finds nobody waiting counts too, and a failed one does not. Three waiting in
        // one look and none in the next average 1.50.
        ++samples_;
    } catch (const std::exception &) {
        // The server is restarting: the next look tells.
    }
}

void LockWatch::print()
{
    int total = 0;
    for (const int count : std::as_const(waiting_))
        total += count;
    std::printf("sessions waiting for a lock, sampled %d times: %.2f on average\n", samples_,
                samples_ ? double(total) / samples_ : 0.0);
    QList<QPair<int, QString>> statements;
    for (auto entry = waiting_.cbegin(); entry != waiting_.cend(); ++entry)
        statements.append({entry.value(), entry.key()});
    // Pairs compare by count first, so the largest sums lead, and equal sums fall back to the
    // text.
    std::sort(statements.begin(), statements.end(), std::greater<>());
    for (const auto &[count, statement] : statements.mid(0, 5))
        std::printf("  %5.2f waiting in: %s\n", double(count) / samples_, qPrintable(statement));
    std::printf("deadlocks the server broke: %lld\n", deadlocks() - deadlocksBefore_);
}

qint64 LockWatch::deadlocks()
{
    try {
        return standin::scalar(connection_, QStringLiteral("SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()"))
            .toLongLong();
    } catch (const std::exception &) {
        // A failed query gives 0 instead of an exception.
        return 0;
    }
}

} // namespace plant_load

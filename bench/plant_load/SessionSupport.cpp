/*
 * Times one command, turns its result or exception into a printed sample, and reads from /proc how
 * much CPU time the server process behind a connection has used.
 */
#include "SessionSupport.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "host/standin/database/NativeSql.h"

#include <QFile>
#include <chrono>
#include <unistd.h>

namespace plant_load {

CommandSample measure(const QString &command, const std::function<Result()> &work, const MessageReader &reader)
{
    CommandSample sample{command};
    const auto start = std::chrono::steady_clock::now();
    try {
        const Result result = work();
        sample.ending = result.ending;
        sample.message = result.message;
        sample.lines = result.lines;
    } catch (const db::DbError &error) {
        sample.ending = Ending::Failed;
        sample.message = reader(error.message());
    } catch (const std::exception &error) {
        sample.ending = Ending::Failed;
        sample.message = reader(QString::fromUtf8(error.what()));
    }
    // Taken after the handlers, so a failed command's time includes turning its error into the
    // reader's message; printing stays outside it.
    sample.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    printCommand(sample);
    return sample;
}

double backendCpuSeconds(db::Connection &connection)
{
    try {
        const qint64 pid = standin::scalar(connection, QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        // The fields after the command's closing parenthesis: state is the first, utime the 12th, stime the 13th.
        const QByteArray text = stat.readAll();
        // The command name may itself hold spaces or parentheses, hence the last ')': "812 (a b) S
        // 1 ..." is split from "S" on, at index 0. With 250 and 50 ticks at indexes 11 and 12, and
        // 100 ticks a second, the result is 3.0.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
    } catch (const db::DbError &) {
        return 0;
    }
}

} // namespace plant_load

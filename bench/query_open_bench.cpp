// Opening a 100 000-row query through db::Query against stepping the same statement with the raw SQLite
// API, in the same run, and the cost of translating a statement the connection has seen before.

#include "db/Query.h"
#include "db/sqlite/SqliteConnection.h"

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

// Rows generated by fill and expected back by queryOpen, so both timings cover the same table.
constexpr int kRows = 100000;
constexpr int kRuns = 7;
// The eight columns here must match the column count that rawOpen loops over; the quoted name is
// one SQLite table whose name contains a dot.
const char *const kSelect = "select id, code, name, unit, weight, quantity, created, active from \"korva_ven.sample\"";

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Creates and fills the table in SQLite's own dialect, so no translation is involved. Each row
// derives from its number: i = 41 gives code 100041, weight 29.971, quantity 1 (41 % 40), created
// '2026-12-14 08:30:00' (1 + 41 % 28 = 14) and active 1.
void fill(db::SqliteConnection &connection)
{
    connection.executeNative("CREATE TABLE \"korva_ven.sample\" (id NUMBER PRIMARY KEY, code NUMBER, name VARCHAR2(60),"
                             " unit VARCHAR2(2), weight NUMBER, quantity NUMBER, created DATE, active NUMBER(1))");
    connection.executeNative(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO \"korva_ven.sample\" SELECT i, 100000 + i, 'PRODUTO CARNE BOVINA ' || i, 'KG', i * 0.731, i % 40, "
        "'2026-12-' || printf('%02d', 1 + i % 28) || ' 08:30:00', i % 2 FROM n").arg(kRows));
}

// Baseline: prepares, steps and finalizes within the timed span, touching every column so that the
// reading cost is included.
double rawOpen(sqlite3 *handle)
{
    const auto start = Clock::now();
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(handle, kSelect, -1, &statement, nullptr);
    size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < 8; ++column) {
            // Text, which includes the dates, is counted by its length and everything else is read
            // as a double, so neither branch builds a string.
            if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
                bytes += size_t(sqlite3_column_bytes(statement, column));
            else
                bytes += size_t(sqlite3_column_double(statement, column) != 0);
        }
    }
    sqlite3_finalize(statement);
    const double elapsed = millisecondsSince(start);
    // Using the total after the clock has stopped keeps the reads from being dropped as unused
    // work.
    std::fprintf(stderr, "%s", bytes == 0 ? "no data\n" : "");
    return elapsed;
}

// Times the whole path from constructing the query to the end of open; the row count check and the
// query's destruction fall outside the measurement.
double queryOpen(db::SqliteConnection &connection)
{
    const auto start = Clock::now();
    db::Query query;
    query.setConnection(&connection);
    query.sql().setLines({QString::fromLatin1(kSelect)});
    query.open();
    const double elapsed = millisecondsSince(start);
    if (query.recordCount() != kRows)
        std::fprintf(stderr, "unexpected row count %d\n", query.recordCount());
    return elapsed;
}

// Sorts its own copy, so the caller's order survives. Seven values give index 3, the true middle;
// an even count would give the upper of the two middle values. The list must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    QTemporaryDir folder;
    auto connection = db::SqliteConnection::open(folder.filePath(QStringLiteral("bench.db")));
    // The sample table lives in a host schema, as the plug-in's tables do.
    connection->setHostNames({{QStringLiteral("KORVA_VEN")}, {}});
    fill(*connection);

    std::vector<double> raw;
    std::vector<double> dataset;
    rawOpen(connection->handle()); // warm the page cache
    for (int run = 0; run < kRuns; ++run) {
        // Both sides run in every round, so a slow spell of the machine affects the two medians
        // alike.
        raw.push_back(rawOpen(connection->handle()));
        dataset.push_back(queryOpen(*connection));
    }
    const double rawMs = median(raw);
    const double datasetMs = median(dataset);
    std::printf("rows: %d, runs: %d (medians)\n", kRows, kRuns);
    std::printf("raw SQLite step:  %8.1f ms\n", rawMs);
    std::printf("db::Query open:   %8.1f ms\n", datasetMs);
    std::printf("ratio:            %8.2f\n", datasetMs / rawMs);

    const QString oracle = QStringLiteral("select nvl(code, 0) code, decode(active, 1, 'S', 'N') flag "
                                          "from korva_ven.sample where id = :id");
    auto start = Clock::now();
    connection->translate(oracle);
    const double first = millisecondsSince(start);
    start = Clock::now();
    constexpr int kRepeats = 10000;
    for (int i = 0; i < kRepeats; ++i)
        connection->translate(oracle);
    // Total milliseconds become microseconds per call: 50 ms over 10000 repeats is 50 * 1000 /
    // 10000 = 5 us.
    const double repeated = millisecondsSince(start) * 1000.0 / kRepeats;
    std::printf("translation: first %.3f ms, repeated %.2f us\n", first, repeated);
    return 0;
}

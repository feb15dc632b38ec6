#include "DemoData.h"

#include "DemoSteps.h"
#include "db/DbError.h"
#include "db/sqlite/SqliteConnection.h"
#include "host/standin/database/NativeSql.h"
#include "host/standin/database/StandinDatabase.h"

namespace standin {

namespace {

// A big embedded plant is one long transaction with many indexes; a roomy page cache keeps it off the disk
// until the commit. The connection's own setting comes back afterwards. A server tunes its own cache.
class LargeCache {
public:
    explicit LargeCache(db::Connection &connection) : connection_(dynamic_cast<db::SqliteConnection *>(&connection))
    {
        if (!connection_)
            return;
        previous_ = connection_->scalarNative(QStringLiteral("PRAGMA cache_size")).toLongLong();
        connection_->executeNative(QStringLiteral("PRAGMA cache_size = -524288"));
    }
    ~LargeCache()
    {
        if (!connection_)
            return;
        try {
            connection_->executeNative(QStringLiteral("PRAGMA cache_size = %1").arg(previous_));
        } catch (const db::DbError &) {
            // A bigger cache than asked for is harmless; a destructor must not throw.
        }
    }
    LargeCache(const LargeCache &) = delete;
    LargeCache &operator=(const LargeCache &) = delete;

private:
    db::SqliteConnection *connection_;
    qint64 previous_ = 0;
};

} // namespace

DemoSize demoSizeFromName(const QString &name)
{
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("small"))
        return DemoSize::Small;
    if (key == QLatin1String("demo"))
        return DemoSize::Demo;
    if (key == QLatin1String("large"))
        return DemoSize::Large;
    throw db::DbError(QStringLiteral("Unknown plant size \"%1\": use small, demo or large").arg(name));
}

DemoFigures figuresFor(DemoSize size)
{
    switch (size) {
    case DemoSize::Small: return {3, 3, 8, 12, 60, 4, 12, 4, 3, 12, 24, 0, 0};
    case DemoSize::Demo: return {3, 4, 120, 300, 5000, 20, 19, 25, 30, 400, 800, 0, 0};
    case DemoSize::Large: return {20, 4, 1350, 20000, 200000, 25, 10000, 20, 12, 40, 500000, 20000, 5000};
    }
    throw db::DbError(QStringLiteral("Unknown plant size"));
}

DemoFigures scaledFigures(DemoFigures figures, int factor)
{
    figures.products *= factor;
    figures.labels *= factor;
    figures.barcodeReads *= factor;
    figures.startedProductItems *= factor;
    return figures;
}

void generateDemoData(db::Connection &connection, DemoSize size, quint32 seed)
{
    generateDemoData(connection, figuresFor(size), seed);
}

void generateDemoData(db::Connection &connection, const DemoFigures &figures, quint32 seed)
{
    if (scalar(connection, QStringLiteral("SELECT count(*) FROM \"korva_fis.empresa\"")).toInt() > 0)
        throw db::DbError(QStringLiteral("The database already holds a plant; demo data goes into a new database only"));
    demo::Plant plant(connection, figures, seed);
    const LargeCache cache(connection);
    db::TransactionGuard transaction(connection);
    demo::writeCompanies(plant);
    demo::writeStorage(plant);
    demo::writeCatalog(plant);
    demo::writeLabels(plant);
    demo::writeOperations(plant);
    demo::writeInventories(plant);
    plant.flush();
    transaction.commit();
    demo::advanceSequences(plant);
    demo::writeIntegrationConsole(connection);
    // Statistics let the planner start the joins over readings and items from their selective side. A server
    // also vacuums, so that its index-only scans need not visit the freshly written pages until autovacuum
    // would have come by. It leaves what another session holds (the server's shared catalogues), which it
    // need not vacuum and would otherwise wait for.
    connection.executeNative(isServer(connection) ? QStringLiteral("VACUUM (ANALYZE, SKIP_LOCKED)") : QStringLiteral("ANALYZE"));
}

} // namespace standin

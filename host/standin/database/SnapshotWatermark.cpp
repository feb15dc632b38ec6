/*
 * Installs the tables and triggers that track changes to count snapshots, and reads and writes the
 * marks of one inventory and count. A mark says a snapshot was filled; a note says something in
 * its inventory changed since. The caller checks isCurrent(), and when it is false calls
 * beginFilling(), reads the sources and fills the snapshot, then calls endFilling(), all in one
 * transaction.
 */
#include "SnapshotWatermark.h"

#include "NativeSql.h"
#include "SnapshotWatermarkTriggers.h"
#include "StandinDatabase.h"

namespace standin {

namespace {

const QString kNotesName = QStringLiteral("korva_pcp.temp_contagem_endereco_alterada");

// Whether the database holds the watermark; a server, the one of today's script.
bool hasWatermark(db::Connection &connection)
{
    if (!isServer(connection))
        return scalar(connection, QStringLiteral("SELECT count(*) > 0 FROM sqlite_master WHERE name = :name"),
                      {{QStringLiteral("name"), kNotesName}})
            .toBool();
    // The version is kept as the table's comment. A missing table or comment gives NULL, which
    // coalesce turns into false, so an older version gets the script again.
    return scalar(connection,
                  QStringLiteral("SELECT coalesce(obj_description(to_regclass(:name), 'pg_class') = :version, false)"),
                  {{QStringLiteral("name"), kNotesName}, {QStringLiteral("version"), serverWatermarkVersion()}})
        .toBool();
}

} // namespace

void installSnapshotWatermark(db::Connection &connection)
{
    if (hasWatermark(connection))
        return;
    const bool server = isServer(connection);
    db::TransactionGuard transaction(connection);
    // Workstations opening an earlier database at once install it one after the other.
    if (server)
        execute(connection, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('korva_standin_schema'))"));
    // Checked again under the lock, since another workstation may have installed it during the
    // wait. The embedded script creates everything with IF NOT EXISTS, so repeating it changes
    // nothing.
    if (!server || !hasWatermark(connection))
        connection.executeNative(snapshotWatermarkScript(server));
    transaction.commit();
}

SnapshotWatermark::SnapshotWatermark(db::Connection &connection, qint64 inventoryId, qint64 count)
    : connection_(connection),
      key_{{QStringLiteral("id"), inventoryId}, {QStringLiteral("contagem"), count}}
{
}

bool SnapshotWatermark::isCurrent()
{
    // The mark is per count but the note is per inventory, so one note makes all its counts out of
    // date.
    return !rows(connection_,
                 QStringLiteral("SELECT 1 FROM \"korva_pcp.temp_contagem_endereco_atual\" WHERE ID_INVENTARIO = :id"
                                " AND NUMERO_CONTAGEM = :contagem AND NOT EXISTS (SELECT 1"
                                " FROM \"korva_pcp.temp_contagem_endereco_alterada\" WHERE ID_INVENTARIO = :id)"),
                 key_)
                .isEmpty();
}

void SnapshotWatermark::beginFilling()
{
    // The server function tries the inventory's lock without waiting and returns false while an
    // uncommitted change holds it. Once taken, the lock lasts until the transaction ends.
    mayMark_ = !isServer(connection_)
               || scalar(connection_, QStringLiteral("SELECT korva_pcp.temp_contagem_endereco_geracao(:id)"), key_).toBool();
    if (!mayMark_)
        return;
    // A note stands for a change to every count of the inventory: the marks of the other counts go with it.
    if (execute(connection_, QStringLiteral("DELETE FROM \"korva_pcp.temp_contagem_endereco_alterada\" WHERE ID_INVENTARIO = :id"),
                key_)
        > 0)
        execute(connection_, QStringLiteral("DELETE FROM \"korva_pcp.temp_contagem_endereco_atual\" WHERE ID_INVENTARIO = :id"),
                key_);
}

void SnapshotWatermark::endFilling()
{
    if (!mayMark_)
        return;
    // The mark may still be there from an earlier filling, and that conflict is ignored.
    execute(connection_,
            QStringLiteral("INSERT INTO \"korva_pcp.temp_contagem_endereco_atual\" (ID_INVENTARIO, NUMERO_CONTAGEM)"
                           " VALUES (:id, :contagem) ON CONFLICT DO NOTHING"),
            key_);
}

} // namespace standin

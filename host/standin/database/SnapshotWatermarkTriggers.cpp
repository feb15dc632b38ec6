#include "SnapshotWatermarkTriggers.h"

#include "ServerSchema.h"

#include <QList>
#include <QStringList>

namespace standin {

namespace {

const QString kMarks = QStringLiteral("\"korva_pcp.temp_contagem_endereco_atual\"");
const QString kNotes = QStringLiteral("\"korva_pcp.temp_contagem_endereco_alterada\"");

// A table the snapshot is made of: the columns of a changed row that tell which inventories it concerns, and
// the query of those inventories over the changed rows (%1, a row source named r).
struct WatchedTable {
    QString table;
    QStringList rowColumns;
    QString inventories;
};

const QString kOwnInventory = QStringLiteral("SELECT r.ID_INVENTARIO FROM %1");
const QString kInventoriesOfWarehouse = QStringLiteral(
    "SELECT i.ID_INVENTARIO FROM \"korva_pcp.inventario\" i"
    " WHERE i.CODIGO_ALMOXARIFADO IN (SELECT r.CODIGO_ALMOXARIFADO FROM %1)");
// Master data that rarely changes; the rows a change reached are not worth following to their inventories.
const QString kEveryInventory =
    QStringLiteral("SELECT i.ID_INVENTARIO FROM \"korva_pcp.inventario\" i WHERE EXISTS (SELECT 1 FROM %1)");
// The inventories whose counting rows match the condition on ic.
const QString kInventoriesCounting = QStringLiteral(
    "SELECT ip.ID_INVENTARIO FROM \"korva_pcp.inventario_produto\" ip WHERE ip.ID_INVENTARIO_PRODUTO IN"
    " (SELECT ic.ID_INVENTARIO_PRODUTO FROM \"korva_pcp.inventario_contagem\" ic WHERE %1)");

const QList<WatchedTable> kWatchedTables = {
    {QStringLiteral("korva_pcp.inventario"), {QStringLiteral("ID_INVENTARIO")}, kOwnInventory},
    {QStringLiteral("korva_pcp.inventario_produto"), {QStringLiteral("ID_INVENTARIO")}, kOwnInventory},
    {QStringLiteral("korva_pcp.inventario_endereco"), {QStringLiteral("ID_INVENTARIO")}, kOwnInventory},
    {QStringLiteral("korva_pcp.controle_contagem_inventario"), {QStringLiteral("ID_INVENTARIO")}, kOwnInventory},
    {QStringLiteral("korva_pcp.inventario_contagem"),
     {QStringLiteral("ID_INVENTARIO_PRODUTO")},
     QStringLiteral("SELECT ip.ID_INVENTARIO FROM \"korva_pcp.inventario_produto\" ip"
                    " WHERE ip.ID_INVENTARIO_PRODUTO IN (SELECT r.ID_INVENTARIO_PRODUTO FROM %1)")},
    // A pallet's totals reach the snapshot through the counting rows that name the pallet.
    {QStringLiteral("korva_pcp.inventario_contagem_pallet"),
     {QStringLiteral("ID_INVENTARIO_CONTAGEM_PALLET")},
     kInventoriesCounting.arg(
         QStringLiteral("ic.ID_INVENTARIO_CONTAGEM_PALLET IN (SELECT r.ID_INVENTARIO_CONTAGEM_PALLET FROM %1)"))},
    // A label is in the snapshots of its warehouse's inventories and in those of the inventories that read it.
    {QStringLiteral("korva_pcp.lote_entrada"),
     {QStringLiteral("ID_LOTE_ENTRADA"), QStringLiteral("CODIGO_ALMOXARIFADO")},
     kInventoriesOfWarehouse + QStringLiteral(" UNION ")
         + kInventoriesCounting.arg(QStringLiteral("ic.ID_LOTE_ENTRADA IN (SELECT r.ID_LOTE_ENTRADA FROM %1)"))},
    {QStringLiteral("korva_pcp.movimento_estoque"), {QStringLiteral("CODIGO_ALMOXARIFADO")}, kInventoriesOfWarehouse},
    {QStringLiteral("korva_pcp.operacao_inventario"),
     {QStringLiteral("CODIGO_OPERACAO")},
     QStringLiteral("SELECT i.ID_INVENTARIO FROM \"korva_pcp.inventario\" i"
                    " WHERE i.CODIGO_OPERACAO IN (SELECT r.CODIGO_OPERACAO FROM %1)")},
    {QStringLiteral("korva_mat.endereco_almoxarifado"), {QStringLiteral("ID_ENDERECO_ALMOXARIFADO")}, kEveryInventory},
    {QStringLiteral("korva_ven.produto"), {QStringLiteral("SEQUENCIAL_PRODUTO")}, kEveryInventory},
};

// Writes a note for each inventory of the changed rows that has a mark and no note yet. On a server a change
// also writes one when the routine is filling a snapshot of the inventory at that moment (it holds the
// inventory's lock), since that filling may not see the change and marks its snapshot when it ends.
QString noteStatement(const WatchedTable &watched, const QString &rowSource, bool server)
{
    const QString fillingNow =
        server ? QStringLiteral("NOT korva_pcp.temp_contagem_endereco_alteracao(x.ID_INVENTARIO) OR ") : QString();
    return QStringLiteral("INSERT INTO %1 (ID_INVENTARIO) SELECT DISTINCT x.ID_INVENTARIO FROM (%3) x WHERE %4"
                          "(EXISTS (SELECT 1 FROM %2 m WHERE m.ID_INVENTARIO = x.ID_INVENTARIO)"
                          " AND NOT EXISTS (SELECT 1 FROM %1 n WHERE n.ID_INVENTARIO = x.ID_INVENTARIO))")
        .arg(kNotes, kMarks, watched.inventories.arg(rowSource), fillingNow);
}

// The embedded store's triggers run once per row, with the row's columns as a one-row source.
QString embeddedRowSource(const WatchedTable &watched, const QString &row)
{
    QStringList columns;
    for (const QString &column : watched.rowColumns)
        columns << QStringLiteral("%1.%2 AS %2").arg(row, column);
    return QStringLiteral("(SELECT %1) r").arg(columns.join(QStringLiteral(", ")));
}

QString embeddedTriggers(const WatchedTable &watched)
{
    const QList<std::pair<QString, QStringList>> events = {{QStringLiteral("INSERT"), {QStringLiteral("NEW")}},
                                                           {QStringLiteral("UPDATE"), {QStringLiteral("NEW"), QStringLiteral("OLD")}},
                                                           {QStringLiteral("DELETE"), {QStringLiteral("OLD")}}};
    QString script;
    for (const auto &[event, rows] : events) {
        QString body;
        for (const QString &row : rows)
            body += noteStatement(watched, embeddedRowSource(watched, row), false) + QLatin1Char(';');
        // Writers of the embedded file take turns, so without a mark there is nothing to note.
        script += QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"%1.temp_contagem_endereco_%2\" AFTER %3 ON \"%1\""
                                 " WHEN EXISTS (SELECT 1 FROM %4) BEGIN %5 END;")
                      .arg(watched.table, event.toLower(), event, kMarks, body);
    }
    return script;
}

// A server's triggers run once per statement, over the statement's changed rows (new_rows, old_rows).
QString serverTriggers(const WatchedTable &watched)
{
    const QString function =
        QStringLiteral("korva_pcp.temp_contagem_endereco_nota_%1").arg(watched.table.section(QLatin1Char('.'), 1));
    QString script = QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                                    " IF TG_OP <> 'DELETE' THEN %2; END IF;"
                                    " IF TG_OP <> 'INSERT' THEN %3; END IF;"
                                    " RETURN NULL; END $$;")
                         .arg(function, noteStatement(watched, QStringLiteral("new_rows r"), true),
                              noteStatement(watched, QStringLiteral("old_rows r"), true));
    const QList<std::pair<QString, QString>> events = {
        {QStringLiteral("INSERT"), QStringLiteral("NEW TABLE AS new_rows")},
        {QStringLiteral("UPDATE"), QStringLiteral("OLD TABLE AS old_rows NEW TABLE AS new_rows")},
        {QStringLiteral("DELETE"), QStringLiteral("OLD TABLE AS old_rows")}};
    for (const auto &[event, transitions] : events)
        script += QStringLiteral("CREATE OR REPLACE TRIGGER temp_contagem_endereco_%1 AFTER %2 ON \"%3\" REFERENCING %4"
                                 " FOR EACH STATEMENT EXECUTE FUNCTION %5();")
                      .arg(event.toLower(), event, watched.table, transitions, function);
    return script;
}

QString tablesScript()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (ID_INVENTARIO NUMBER NOT NULL, NUMERO_CONTAGEM NUMBER NOT NULL,"
                          " PRIMARY KEY (ID_INVENTARIO, NUMERO_CONTAGEM));"
                          // No key: changes of one inventory write their notes side by side, never waiting for each other.
                          "CREATE TABLE IF NOT EXISTS %2 (ID_INVENTARIO NUMBER NOT NULL);"
                          "CREATE INDEX IF NOT EXISTS \"korva_pcp.temp_contagem_endereco_alterada_inventario\""
                          " ON %2 (ID_INVENTARIO);")
        .arg(kMarks, kNotes);
}

// The locks that keep a server's changes and fillings of one inventory apart without making either wait: a
// change holds the inventory's lock shared until it commits, the routine holds it alone while it fills.
QString serverLocks()
{
    const QString lock = QStringLiteral(
        "CREATE OR REPLACE FUNCTION korva_pcp.temp_contagem_endereco_%1(inventario numeric) RETURNS boolean"
        " LANGUAGE sql VOLATILE AS $$ SELECT %2(hashtext('korva_pcp.temp_contagem_endereco'),"
        " mod(inventario::bigint, 2147483647)::integer) $$;");
    return lock.arg(QStringLiteral("alteracao"), QStringLiteral("pg_try_advisory_xact_lock_shared"))
           + lock.arg(QStringLiteral("geracao"), QStringLiteral("pg_try_advisory_xact_lock"));
}

// Snapshot rows deleted by anyone (a support console emptying a count) forget their count's mark, so the next
// opening fills them again.
QString forgettingOnDelete(bool server)
{
    const QString snapshot = QStringLiteral("korva_pcp.temp_contagem_endereco_pallet");
    if (!server)
        return QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"%1.temp_contagem_endereco_esquece\" AFTER DELETE ON \"%1\""
                              " WHEN EXISTS (SELECT 1 FROM %2) BEGIN DELETE FROM %2 WHERE ID_INVENTARIO = OLD.ID_INVENTARIO"
                              " AND NUMERO_CONTAGEM = OLD.NUMERO_CONTAGEM; END;")
            .arg(snapshot, kMarks);
    return QStringLiteral("CREATE OR REPLACE FUNCTION korva_pcp.temp_contagem_endereco_esquece() RETURNS trigger"
                          " LANGUAGE plpgsql AS $$ BEGIN DELETE FROM %2 m WHERE EXISTS (SELECT 1 FROM old_rows r"
                          " WHERE r.ID_INVENTARIO = m.ID_INVENTARIO AND r.NUMERO_CONTAGEM = m.NUMERO_CONTAGEM);"
                          " RETURN NULL; END $$;"
                          "CREATE OR REPLACE TRIGGER temp_contagem_endereco_esquece AFTER DELETE ON \"%1\""
                          " REFERENCING OLD TABLE AS old_rows FOR EACH STATEMENT"
                          " EXECUTE FUNCTION korva_pcp.temp_contagem_endereco_esquece();")
        .arg(snapshot, kMarks);
}

} // namespace

QString snapshotWatermarkScript(bool server)
{
    QString script = server ? serverScript(tablesScript()) + serverLocks() : tablesScript();
    for (const WatchedTable &watched : kWatchedTables)
        script += server ? serverTriggers(watched) : embeddedTriggers(watched);
    return script + forgettingOnDelete(server);
}

} // namespace standin

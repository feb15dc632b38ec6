#include "SnapshotWatermarkTriggers.h"

#include "ServerSchema.h"
#include "db/SqlLiteral.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <tuple>

namespace standin {

namespace {

const QString kMarks = QStringLiteral("\"korva_pcp.temp_contagem_endereco_atual\"");
const QString kNotes = QStringLiteral("\"korva_pcp.temp_contagem_endereco_alterada\"");

// A table the snapshot is made of, with the query of the inventories its changed rows may concern (an
// inventory may come more than once). In the query {COLUMN} stands for the list of the changed rows' values of
// the column, and {rows} for the changed rows themselves as a source named r, of which the embedded store's
// triggers know `rowColumns`. Updates are followed only where they change one of `updatedColumns` (empty: any
// update), the first of which is the row's key.
struct WatchedTable {
    QString table;
    QString inventories;
    QStringList rowColumns = {};
    QString updatedColumns = {};
};

const QString kOwnInventory = QStringLiteral("SELECT r.ID_INVENTARIO FROM {rows}");
// Inventories looked up by something many of them share look only among those not finalized: a finalized
// inventory's snapshot is never marked (its warehouse's labels keep moving after it).
const QString kInventoriesOfWarehouse = QStringLiteral(
    "SELECT i.ID_INVENTARIO FROM \"korva_pcp.inventario\" i WHERE i.CODIGO_ALMOXARIFADO IN {CODIGO_ALMOXARIFADO}"
    " AND i.SITUACAO IN (0, 1)");
// Master data that rarely changes; the rows a change reached are not worth following to their inventories.
const QString kEveryInventory = QStringLiteral("SELECT i.ID_INVENTARIO FROM \"korva_pcp.inventario\" i WHERE i.SITUACAO IN (0, 1)");
// The inventories whose counting rows match the condition on ic.
const QString kInventoriesCounting = QStringLiteral(
    "SELECT ip.ID_INVENTARIO FROM \"korva_pcp.inventario_contagem\" ic"
    " JOIN \"korva_pcp.inventario_produto\" ip ON ip.ID_INVENTARIO_PRODUTO = ic.ID_INVENTARIO_PRODUTO WHERE %1");

const QList<WatchedTable> kWatchedTables = {
    {QStringLiteral("korva_pcp.inventario"), kOwnInventory, {QStringLiteral("ID_INVENTARIO")}},
    {QStringLiteral("korva_pcp.inventario_produto"), kOwnInventory, {QStringLiteral("ID_INVENTARIO")}},
    {QStringLiteral("korva_pcp.inventario_endereco"), kOwnInventory, {QStringLiteral("ID_INVENTARIO")}},
    {QStringLiteral("korva_pcp.controle_contagem_inventario"), kOwnInventory, {QStringLiteral("ID_INVENTARIO")}},
    {QStringLiteral("korva_pcp.inventario_contagem"),
     QStringLiteral("SELECT ip.ID_INVENTARIO FROM \"korva_pcp.inventario_produto\" ip"
                    " WHERE ip.ID_INVENTARIO_PRODUTO IN {ID_INVENTARIO_PRODUTO}")},
    // A pallet's totals reach the snapshot through the counting rows that name the pallet.
    {QStringLiteral("korva_pcp.inventario_contagem_pallet"),
     kInventoriesCounting.arg(QStringLiteral("ic.ID_INVENTARIO_CONTAGEM_PALLET IN {ID_INVENTARIO_CONTAGEM_PALLET}"))},
    // A label is in the snapshots of its warehouse's inventories and in those of the inventories that read it.
    // Its box number and blocking flag are not part of the snapshot; blocking writes the flag of every label at
    // an inventory's addresses.
    {QStringLiteral("korva_pcp.lote_entrada"),
     kInventoriesOfWarehouse + QStringLiteral(" UNION ALL ")
         + kInventoriesCounting.arg(QStringLiteral("ic.ID_LOTE_ENTRADA IN {ID_LOTE_ENTRADA}")),
     {},
     QStringLiteral("ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO, ID_PALLET,"
                    " PESO, QUANTIDADE, DATA_PRODUCAO, DATA_VALIDADE, CANCELADO, EXPEDIDO")},
    {QStringLiteral("korva_pcp.movimento_estoque"), kInventoriesOfWarehouse},
    {QStringLiteral("korva_pcp.operacao_inventario"),
     QStringLiteral("SELECT i.ID_INVENTARIO FROM \"korva_pcp.inventario\" i WHERE i.CODIGO_OPERACAO IN {CODIGO_OPERACAO}"
                    " AND i.SITUACAO IN (0, 1)")},
    {QStringLiteral("korva_mat.endereco_almoxarifado"), kEveryInventory},
    {QStringLiteral("korva_ven.produto"), kEveryInventory},
};

// The query of the inventories with its placeholders filled: `values` gives a column's list of values,
// `rowSource` the rows as a source.
QString inventoriesOf(const WatchedTable &watched, const std::function<QString(const QString &)> &values,
                      const QString &rowSource)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+)\\}"));
    QString query;
    qsizetype last = 0;
    for (auto match = placeholder.globalMatch(watched.inventories); match.hasNext();) {
        const auto found = match.next();
        query += watched.inventories.mid(last, found.capturedStart() - last);
        query += found.captured(1) == QLatin1String("rows") ? rowSource : values(found.captured(1));
        last = found.capturedEnd();
    }
    return query + watched.inventories.mid(last);
}

// Writes a note for each of the inventories that has a mark and no note yet. The embedded file's notes are
// one per inventory by their key, which takes the place of looking for the note first.
QString embeddedNote(const QString &inventories)
{
    return QStringLiteral("INSERT OR IGNORE INTO %1 (ID_INVENTARIO) SELECT x.ID_INVENTARIO FROM (%3) x"
                          " WHERE EXISTS (SELECT 1 FROM %2 m WHERE m.ID_INVENTARIO = x.ID_INVENTARIO)")
        .arg(kNotes, kMarks, inventories);
}

// The same on a server, where a change also writes a note when the routine is filling a snapshot of the
// inventory at that moment (it holds the inventory's lock), since that filling may not see the change and marks
// its snapshot when it ends.
QString serverNote(const QString &inventories)
{
    // Each inventory once before the lock is tried, however many changed rows lead to it.
    return QStringLiteral("INSERT INTO %1 (ID_INVENTARIO) SELECT x.ID_INVENTARIO FROM (SELECT DISTINCT y.ID_INVENTARIO"
                          " FROM (%3) y) x WHERE NOT korva_pcp.temp_contagem_endereco_alteracao(x.ID_INVENTARIO)"
                          " OR (EXISTS (SELECT 1 FROM %2 m WHERE m.ID_INVENTARIO = x.ID_INVENTARIO)"
                          " AND NOT EXISTS (SELECT 1 FROM %1 n WHERE n.ID_INVENTARIO = x.ID_INVENTARIO))")
        .arg(kNotes, kMarks, inventories);
}

// The embedded store's triggers run once per row: a column's values are the row's value, the rows a one-row
// source of the row's `rowColumns`.
QString embeddedInventories(const WatchedTable &watched, const QString &row)
{
    QStringList columns;
    for (const QString &column : watched.rowColumns)
        columns << QStringLiteral("%1.%2 AS %2").arg(row, column);
    return inventoriesOf(
        watched, [&](const QString &column) { return QStringLiteral("(%1.%2)").arg(row, column); },
        QStringLiteral("(SELECT %1) r").arg(columns.join(QStringLiteral(", "))));
}

QString embeddedTriggers(const WatchedTable &watched)
{
    const QString update = watched.updatedColumns.isEmpty() ? QStringLiteral("UPDATE")
                                                            : QStringLiteral("UPDATE OF ") + watched.updatedColumns;
    const QList<std::tuple<QString, QString, QStringList>> events = {
        {QStringLiteral("insert"), QStringLiteral("INSERT"), {QStringLiteral("NEW")}},
        {QStringLiteral("update"), update, {QStringLiteral("NEW"), QStringLiteral("OLD")}},
        {QStringLiteral("delete"), QStringLiteral("DELETE"), {QStringLiteral("OLD")}}};
    QString script;
    for (const auto &[name, event, rows] : events) {
        QString body;
        for (const QString &row : rows)
            body += embeddedNote(embeddedInventories(watched, row)) + QLatin1Char(';');
        // Writers of the embedded file take turns, so without a mark there is nothing to note.
        script += QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"%1.temp_contagem_endereco_%2\" AFTER %3 ON \"%1\""
                                 " WHEN EXISTS (SELECT 1 FROM %4) BEGIN %5 END;")
                      .arg(watched.table, name, event, kMarks, body);
    }
    return script;
}

// A server's triggers run once per statement, over the statement's changed rows (new_rows, old_rows).
QString serverInventories(const WatchedTable &watched, const QString &rows)
{
    return inventoriesOf(
        watched, [&](const QString &column) { return QStringLiteral("(SELECT r.%1 FROM %2 r)").arg(column, rows); },
        rows + QStringLiteral(" r"));
}

// The rows of an update's `rows` (new_rows or old_rows) whose followed columns differ from the same row on the
// other side, `others`. A server's trigger cannot name the columns it follows when it reads the changed rows
// as a whole, so it leaves out itself the updates that change nothing the snapshot holds, such as the blocking
// of every label at an inventory's addresses, which would otherwise look each label up among the counts.
QString changedRows(const WatchedTable &watched, const QString &rows, const QString &others)
{
    if (watched.updatedColumns.isEmpty())
        return rows;
    QStringList columns;
    for (const QString &column : watched.updatedColumns.split(QLatin1Char(',')))
        columns << column.trimmed();
    const auto of = [&](const char *row) {
        return QLatin1String(row) + QLatin1Char('.') + columns.join(QStringLiteral(", ") + QLatin1String(row) + QLatin1Char('.'));
    };
    return QStringLiteral("(SELECT c.* FROM %1 c WHERE NOT EXISTS (SELECT 1 FROM %2 o WHERE o.%3 = c.%3"
                          " AND (%4) IS NOT DISTINCT FROM (%5)))")
        .arg(rows, others, columns.first(), of("o"), of("c"));
}

QString serverTriggers(const WatchedTable &watched)
{
    const QString function =
        QStringLiteral("korva_pcp.temp_contagem_endereco_nota_%1").arg(watched.table.section(QLatin1Char('.'), 1));
    const QString newRows = QStringLiteral("new_rows");
    const QString oldRows = QStringLiteral("old_rows");
    const auto note = [&](const QString &rows) { return serverNote(serverInventories(watched, rows)); };
    const QString changedNewRows = changedRows(watched, newRows, oldRows);
    // An update whose new rows changed nothing followed has no old row that did either.
    QString script = QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                                    " IF TG_OP = 'INSERT' THEN %2;"
                                    " ELSIF TG_OP = 'DELETE' THEN %3;"
                                    " ELSIF EXISTS (SELECT 1 FROM %4 changed) THEN %5; %6; END IF;"
                                    " RETURN NULL; END $$;")
                         .arg(function, note(newRows), note(oldRows), changedNewRows, note(changedNewRows),
                              note(changedRows(watched, oldRows, newRows)));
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

// On a server the notes have no key: changes of one inventory write theirs side by side, never waiting for
// each other.
QString tablesScript(bool server)
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (ID_INVENTARIO NUMBER NOT NULL, NUMERO_CONTAGEM NUMBER NOT NULL,"
                          " PRIMARY KEY (ID_INVENTARIO, NUMERO_CONTAGEM));"
                          "CREATE TABLE IF NOT EXISTS %2 (ID_INVENTARIO NUMBER NOT NULL);"
                          "CREATE %3INDEX IF NOT EXISTS \"korva_pcp.temp_contagem_endereco_alterada_inventario\""
                          " ON %2 (ID_INVENTARIO);")
        .arg(kMarks, kNotes, server ? QString() : QStringLiteral("UNIQUE "));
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

QString serverWatermarkVersion()
{
    return QStringLiteral("2: updates followed where they change what the snapshot holds");
}

QString snapshotWatermarkScript(bool server)
{
    QString script = server ? serverScript(tablesScript(true)) + serverLocks() : tablesScript(false);
    for (const WatchedTable &watched : kWatchedTables)
        script += server ? serverTriggers(watched) : embeddedTriggers(watched);
    script += forgettingOnDelete(server);
    if (server)
        script += QStringLiteral("COMMENT ON TABLE korva_pcp.temp_contagem_endereco_alterada IS %1;")
                      .arg(db::quotedLiteral(serverWatermarkVersion()));
    return script;
}

} // namespace standin

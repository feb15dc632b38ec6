/*
 * Judges a load run by setting what its sessions reported against the rows in the database and the
 * documents that were received. Each check gathers its own figures and hands a verdict to report,
 * which prints one line and passes the verdict back, so that checkInvariants can join them into
 * one result. Two checks share out the inventories by closesProducts: one compares stock books
 * with counts, the other looks at the marked lines, and both first pass through
 * finalizedElseUnposted. The figures come from separate queries, so the sessions must have stopped
 * before the checks run, or rows could change between one query and the next.
 */
#include "LoadInvariants.h"

#include "ClosingInvariants.h"
#include "CollectorSession.h"
#include "db/Connection.h"
#include "host/standin/database/InventoryRecord.h"
#include "host/standin/database/NativeSql.h"
#include "host/standin/database/StockBalance.h"

#include <QSet>
#include <cmath>
#include <cstdio>

namespace plant_load {

namespace {

// Hands the verdict back unchanged so that a check can end with a single return of this call. The
// detail is printed for a held check too, which is how the run's totals reach the output.
bool report(const char *check, bool held, const QString &detail = {})
{
    // The name is padded to 44 characters to keep the verdicts in one column; the colon is printed
    // only when a detail follows it.
    std::printf("invariant %-44s %s%s%s\n", check, held ? "held" : "BROKEN", detail.isEmpty() ? "" : ": ",
                qPrintable(detail));
    return held;
}

// Compares two sets of keys per collector, the stored rows and the reported reads, in both
// directions. The position in record.collectors must be the session's index, because collectorUser
// builds from it the name the rows are searched by.
bool reportedReadsStoredOnce(db::Connection &connection, const RunRecord &record)
{
    QStringList problems;
    int reported = 0, unconfirmed = 0;
    for (std::size_t index = 0; index < record.collectors.size(); ++index) {
        const SessionOutput &collector = record.collectors[index];
        // The collector's reads in this run's inventories (an earlier run on the plant signed with the same name).
        QSet<qint64> stored;
        // Both queries run for every inventory whatever its road, since the one that does not
        // apply simply finds no rows. Label reads reach their inventory through the product line,
        // while barcode reads carry the inventory's id themselves.
        for (const LoadInventory &inventory : record.inventories)
            for (const QString &sql : {QStringLiteral("SELECT C.ID_INVENTARIO_CONTAGEM FROM KORVA_PCP.INVENTARIO_CONTAGEM C,"
                                                      " KORVA_PCP.INVENTARIO_PRODUTO IP WHERE C.USUARIO_LEITURA = :U"
                                                      " AND IP.ID_INVENTARIO_PRODUTO = C.ID_INVENTARIO_PRODUTO"
                                                      " AND IP.ID_INVENTARIO = :ID"),
                                       QStringLiteral("SELECT ID_INVENTARIO_CODBAR FROM KORVA_PCP.INVENTARIO_CODBAR"
                                                      " WHERE USUARIO_LEITURA = :U AND ID_INVENTARIO = :ID")})
                for (const QVariantList &row :
                     connection.rows(sql, {{QStringLiteral("U"), collectorUser(int(index))}, {QStringLiteral("ID"), inventory.id}}))
                    stored.insert(row.value(0).toLongLong());
        // A set drops repeated keys, so a size below the number of reported reads means that the
        // same stored row was reported more than once.
        QSet<qint64> keys;
        for (const StoredRead &read : collector.reads)
            keys.insert(read.key);
        reported += int(keys.size());
        const int missing = int((keys - stored).size());
        const int extra = int((stored - keys).size());
        // ORA-03113 is the error for a connection that broke during a call. The commit may then
        // have reached the server although the collector saw a failure, so each such command
        // excuses at most one stored read that was not reported.
        int lostCommits = 0;
        for (const CommandSample &sample : collector.commands)
            lostCommits += sample.ending == Ending::Failed && sample.message.contains(QLatin1String("ORA-03113")) ? 1 : 0;
        unconfirmed += extra;
        // With 100 reported reads, 101 stored rows and one lost connection, the extra row is
        // accepted and only counted in unconfirmed; with no lost connection the same figures are a
        // problem. A missing read is never excused, because the collector had already been told
        // that it was stored.
        if (missing > 0 || keys.size() != qsizetype(collector.reads.size()) || extra > lostCommits)
            problems << QStringLiteral("%1: %2 reported reads missing, %3 stored without report (%4 lost commits)")
                            .arg(collectorUser(int(index)))
                            .arg(missing)
                            .arg(extra)
                            .arg(lostCommits);
    }
    return report("every reported read stored once", problems.isEmpty(),
                  problems.isEmpty() ? QStringLiteral("%1 reads, %2 stored by a commit whose answer was lost")
                                           .arg(reported)
                                           .arg(unconfirmed)
                                     : problems.join(QStringLiteral("; ")));
}

// Counts products, not surplus rows: a product with three postings in one inventory adds one, and
// a product found twice in two inventories adds two. Only the postings present at the end of the
// run are seen.
bool postedOnce(db::Connection &connection, const RunRecord &record)
{
    int twice = 0;
    for (const LoadInventory &inventory : record.inventories)
        twice += connection
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT SEQUENCIAL_PRODUTO FROM KORVA_PCP.MOVIMENTO_ESTOQUE"
                                            " WHERE ID_INVENTARIO = :ID GROUP BY SEQUENCIAL_PRODUTO HAVING COUNT(*) > 1) T"),
                             {{QStringLiteral("ID"), inventory.id}})
                     .toInt();
    return report("no inventory posted twice", twice == 0, twice ? QStringLiteral("%1 products posted twice").arg(twice) : QString());
}

// What each product of the inventory was counted at in the count: distinct labels read, or for a barcode
// inventory the reads of its marked products.
QHash<qint64, standin::StockAmount> counted(db::Connection &connection, const LoadInventory &inventory, int count)
{
    // In both queries the count number is tested inside the join, not in the outer WHERE, so a
    // product without reads in that count stays in the result with zero and its book is still
    // compared. A read without a count number belongs to count 1. For labels, DISTINCT makes a
    // label read twice count once. Two labels of 12 pieces give a quantity of 2 when
    // APURACAO_QUANTIDADE_EXPEDIDA is 0 or null, and 24 otherwise; the weight is the labels' sum
    // either way.
    const QString sql = inventory.road == Road::Barcodes
                            ? QStringLiteral("SELECT IP.SEQUENCIAL_PRODUTO, NVL(SUM(C.QUANTIDADE), 0), NVL(SUM(C.PESO), 0)"
                                             " FROM KORVA_PCP.INVENTARIO_PRODUTO IP"
                                             " LEFT JOIN KORVA_PCP.INVENTARIO_CODBAR C ON C.ID_INVENTARIO = IP.ID_INVENTARIO"
                                             "  AND C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND NVL(C.NUMERO_CONTAGEM, 1) = :C"
                                             " WHERE IP.ID_INVENTARIO = :ID AND IP.ATUALIZAR = 1 GROUP BY IP.SEQUENCIAL_PRODUTO")
                            : QStringLiteral(
                                  "SELECT IP.SEQUENCIAL_PRODUTO, NVL(SUM(CASE WHEN LE.ID_LOTE_ENTRADA IS NULL THEN 0"
                                  "  WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1 ELSE NVL(LE.QUANTIDADE, 0) END), 0),"
                                  " NVL(SUM(LE.PESO), 0)"
                                  " FROM KORVA_PCP.INVENTARIO_PRODUTO IP JOIN KORVA_VEN.PRODUTO P"
                                  "  ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
                                  " LEFT JOIN (SELECT DISTINCT IC.ID_INVENTARIO_PRODUTO, IC.ID_LOTE_ENTRADA"
                                  "  FROM KORVA_PCP.INVENTARIO_CONTAGEM IC WHERE NVL(IC.NUMERO_CONTAGEM, 1) = :C) D"
                                  "  ON D.ID_INVENTARIO_PRODUTO = IP.ID_INVENTARIO_PRODUTO"
                                  " LEFT JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = D.ID_LOTE_ENTRADA"
                                  " WHERE IP.ID_INVENTARIO = :ID GROUP BY IP.SEQUENCIAL_PRODUTO");
    // The queries group by product, so each key arrives once and no insert replaces an earlier
    // amount.
    QHash<qint64, standin::StockAmount> amounts;
    for (const QVariantList &row : connection.rows(sql, {{QStringLiteral("ID"), inventory.id}, {QStringLiteral("C"), count}}))
        amounts.insert(row.value(0).toLongLong(), {row.value(1).toDouble(), row.value(2).toDouble()});
    return amounts;
}

// True when the inventory stands finalized; one that does not must have no postings.
bool finalizedElseUnposted(db::Connection &connection, const LoadInventory &inventory, QStringList &problems)
{
    // The return value tells only the state. A breach is added to problems, so a caller that gets
    // false moves on to the next inventory and still fails at its end if postings were found.
    if (standin::readInventory(connection, inventory.id).state == standin::InventoryState::Finalized)
        return true;
    const int postings = connection
                             .scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_PCP.MOVIMENTO_ESTOQUE WHERE ID_INVENTARIO = :ID"),
                                     {{QStringLiteral("ID"), inventory.id}})
                             .toInt();
    // Leftover postings on an inventory that is not finalized would mean that a revert, or a
    // finalize that failed, left part of its work in the stock.
    if (postings > 0)
        problems << QStringLiteral("inventory %1 is not finalized and has %2 postings").arg(inventory.id).arg(postings);
    return false;
}

// Recomputes each product's amount from the reads and compares it with the warehouse balance at
// the inventory's stock date. It depends on counted applying the same rules as the finalize that
// wrote the postings, so a change to how reads become stock has to be made in both.
bool booksMatchCounts(db::Connection &connection, const RunRecord &record)
{
    QStringList problems;
    int finalized = 0, reverted = 0;
    for (const LoadInventory &inventory : record.inventories) {
        // Inventories that close by product are left to closingsPostTheirMarks, which skips on the
        // opposite condition, so each inventory is handled by exactly one of the two checks.
        if (closesProducts(inventory.road))
            continue;
        if (!finalizedElseUnposted(connection, inventory, problems)) {
            // Counts every inventory that does not stand finalized, also one that never was; the
            // printed line therefore says "not" and makes no claim about a revert.
            reverted += 1;
            continue;
        }
        finalized += 1;
        const standin::InventoryRecord stored = standin::readInventory(connection, inventory.id);
        // The count is taken from the postings themselves, since they carry the number they were
        // made from. An inventory finalized without any posting falls back to count 1.
        const int count = connection
                              .scalar(QStringLiteral("SELECT NVL(MAX(NUMERO_CONTAGEM), 1) FROM KORVA_PCP.MOVIMENTO_ESTOQUE"
                                                     " WHERE ID_INVENTARIO = :ID"),
                                      {{QStringLiteral("ID"), inventory.id}})
                              .toInt();
        const QHash<qint64, standin::StockAmount> book = standin::warehouseBalance(connection, stored.warehouse, stored.stockDate);
        const QHash<qint64, standin::StockAmount> counts = counted(connection, inventory, count);
        int differing = 0;
        // Walks the counted products, not the book, so stock of products outside the inventory
        // does not matter. A product the book does not hold yields a default amount, which then
        // has to match its count like any other.
        for (auto product = counts.cbegin(); product != counts.cend(); ++product) {
            const standin::StockAmount have = book.value(product.key());
            // The amounts are sums held as doubles, so they are compared with a tolerance. A
            // weight that is off by 0.0004 passes and one off by 0.002 does not; a quantity off by
            // one piece always differs.
            if (std::abs(have.quantity - product->quantity) > 1e-6 || std::abs(have.weight - product->weight) > 1e-3)
                ++differing;
        }
        if (differing > 0)
            problems << QStringLiteral("inventory %1: %2 of %3 products' book differs from count %4")
                            .arg(inventory.id)
                            .arg(differing)
                            .arg(counts.size())
                            .arg(count);
    }
    return report("books of finalized equal counts, none reverted", problems.isEmpty(),
                  problems.isEmpty() ? QStringLiteral("%1 finalized, %2 not").arg(finalized).arg(reverted)
                                     : problems.join(QStringLiteral("; ")));
}

// Leaves the comparison to checkFinalizedClosing and only adds the inventory's number to each
// problem it returns. Address and pallet inventories may be marked in part, so their postings are
// held against the marked lines and not against the full count.
bool closingsPostTheirMarks(db::Connection &connection, const RunRecord &record)
{
    QStringList problems;
    int finalized = 0, reverted = 0, readsAfterSnapshot = 0;
    for (const LoadInventory &inventory : record.inventories) {
        if (!closesProducts(inventory.road))
            continue;
        if (!finalizedElseUnposted(connection, inventory, problems)) {
            reverted += 1;
            continue;
        }
        finalized += 1;
        // A finalized inventory releases no further count: it was finalized with its latest one.
        const int count = connection
                              .scalar(QStringLiteral("SELECT NVL(MAX(NUMERO_CONTAGEM_LIBERADA), 1)"
                                                     " FROM KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO WHERE ID_INVENTARIO = :ID"),
                                      {{QStringLiteral("ID"), inventory.id}})
                              .toInt();
        const ClosingCheck check = checkFinalizedClosing(connection, inventory.id, count);
        // Labels read after the snapshot are totalled for the printed line only; they do not break
        // the invariant.
        readsAfterSnapshot += check.readsAfterSnapshot;
        for (const QString &problem : check.problems)
            problems << QStringLiteral("inventory %1: %2").arg(inventory.id).arg(problem);
    }
    return report("closings post their marked lines, none reverted", problems.isEmpty(),
                  problems.isEmpty() ? QStringLiteral("%1 finalized, %2 not; %3 labels read after their snapshot")
                                           .arg(finalized)
                                           .arg(reverted)
                                           .arg(readsAfterSnapshot)
                                     : problems.join(QStringLiteral("; ")));
}

// Works on totals per inventory and operation, because an inventory can be finalized and reverted
// several times in a run and a document does not tell which attempt sent it.
bool oneDocumentPerPosting(const RunRecord &record)
{
    QHash<QString, int> committed, failed, received;
    for (const PostingAttempt &posting : record.postings) {
        // The sessions and the receiver use different words for the same event, so the operation
        // is translated to the receiver's before it becomes part of the key. Everything other than
        // "finalize" counts as a delete.
        const QString key = QStringLiteral("%1 %2").arg(posting.inventory).arg(
            posting.operation == QLatin1String("finalize") ? QStringLiteral("insert") : QStringLiteral("delete"));
        (posting.committed ? committed : failed)[key] += 1;
    }
    for (const ReceivedDocument &document : record.documents)
        received[QStringLiteral("%1 %2").arg(document.inventory).arg(document.operation)] += 1;
    QStringList problems;
    // A key found only among the failed attempts is left out on purpose: nothing was committed and
    // nothing arrived, so there is nothing to compare.
    QSet<QString> keys(committed.keyBegin(), committed.keyEnd());
    keys.unite(QSet<QString>(received.keyBegin(), received.keyEnd()));
    int orphans = 0;
    for (const QString &key : keys) {
        // With 3 committed, 1 failed and 4 documents the surplus is 1, which the failed attempt
        // explains, and it is added to orphans. Five documents would leave one unexplained, and
        // two would mean that a committed posting sent none; both are problems. A key missing from
        // a hash reads as 0.
        const int surplus = received.value(key) - committed.value(key);
        if (surplus < 0 || surplus > failed.value(key))
            problems << QStringLiteral("%1: %2 committed, %3 failed, %4 documents")
                            .arg(key)
                            .arg(committed.value(key))
                            .arg(failed.value(key))
                            .arg(received.value(key));
        else
            orphans += surplus;
    }
    return report("one webhook document per finalize and revert", problems.isEmpty(),
                  problems.isEmpty() ? QStringLiteral("%1 documents, %2 of them sent by a transaction then lost")
                                           .arg(record.documents.size())
                                           .arg(orphans)
                                     : problems.join(QStringLiteral("; ")));
}

// Asks PostgreSQL's own views about the sessions still connected. A session that is in the middle
// of a transaction while this runs could be counted, so it belongs after the load.
bool serverLeftClean(db::Connection &connection)
{
    // The pattern's trailing % also takes in "idle in transaction (aborted)", the state after a
    // statement failed without a rollback. The checking connection leaves itself out, since it may
    // have a transaction of its own.
    const int open = standin::scalar(connection, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                                                                " AND pid <> pg_backend_pid() AND state LIKE 'idle in transaction%'"))
                         .toInt();
    // Only this plant's sessions count: other databases of the same server (other suites) have their own.
    const int waiting = standin::scalar(connection, QStringLiteral("SELECT count(*) FROM pg_locks l JOIN pg_stat_activity a"
                                                                   " ON a.pid = l.pid WHERE NOT l.granted"
                                                                   " AND a.datname = current_database()"))
                            .toInt();
    // Both verdicts are stored before they are joined, so the second line is printed even when the
    // first check fails.
    const bool noOpen = report("no transaction left open", open == 0, open ? QStringLiteral("%1 open").arg(open) : QString());
    const bool noWait = report("no lock left waiting (no deadlock unresolved)", waiting == 0,
                               waiting ? QStringLiteral("%1 waiting").arg(waiting) : QString());
    return noOpen && noWait;
}

// Any ending other than Done needs a text, and a message of blanks alone counts as none. The
// figures are printed in either case, so a run without failures shows "0 of 0".
bool everyFailureShown(const RunRecord &record)
{
    int unexplained = 0, failed = 0;
    for (const CommandSample &sample : record.commands)
        if (sample.ending != Ending::Done) {
            ++failed;
            unexplained += sample.message.trimmed().isEmpty() ? 1 : 0;
        }
    return report("every command that failed showed its message", unexplained == 0,
                  QStringLiteral("%1 of %2 without a message").arg(unexplained).arg(failed));
}

} // namespace

// Prints the lines in a fixed order and ends with a summary, so one broken check does not hide the
// results of those after it.
bool checkInvariants(db::Connection &connection, const RunRecord &record)
{
    bool held = reportedReadsStoredOnce(connection, record);
    // The call stands to the left of && because the operator skips its right side once the left is
    // false. Written as "held && postedOnce(...)", the check would not run after an earlier
    // failure.
    held = postedOnce(connection, record) && held;
    held = booksMatchCounts(connection, record) && held;
    held = closingsPostTheirMarks(connection, record) && held;
    held = oneDocumentPerPosting(record) && held;
    held = serverLeftClean(connection) && held;
    held = everyFailureShown(record) && held;
    std::printf("invariants: %s\n", held ? "held" : "BROKEN");
    return held;
}

} // namespace plant_load

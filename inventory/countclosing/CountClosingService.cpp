/*
 * Runs the count-closing statements on one borrowed connection. A single mark and the release
 * execute directly, while marking many rows and changing the inventory's state go through a guard
 * that also ends a transaction already open. Closing and reopening share one path: check the
 * stored state, write the header and the package block, then commit. The two refusals only return
 * a text, empty when nothing stands in the way; closing does not consult them, so its caller has
 * to ask first.
 */
#include "CountClosingService.h"

#include "CountClosingQueries.h"
#include "db/Connection.h"
#include "inventory/core/StockBalanceLoad.h"
#include "inventory/core/StoredHeader.h"
#include "inventory/core/StoredState.h"

#include <QCoreApplication>
#include <QDateTime>

namespace inventory {

namespace {

// The line break keeps the last word of one line apart from the first of the next and ends any
// "--" comment there.
QString joined(const QStringList &lines) { return lines.join(QLatin1Char('\n')); }

// Dates come from the database server, so a workstation with a wrong clock cannot shift them.
QDateTime serverNow(db::Connection &connection)
{
    return connection.scalar(QStringLiteral("SELECT SYSDATE FROM DUAL")).toDateTime();
}

// Only the text "1" counts as marked; an empty mark counts as clear, so inverting sets it.
bool isMarked(const QString &text) { return text.toUpper() == QLatin1String("1"); }

QVariantMap markParameters(InventoryId inventoryId, qint64 product, bool marked)
{
    return {{QStringLiteral("atualizar"), marked ? 1 : 0},
            {QStringLiteral("id_inventario"), inventoryId},
            {QStringLiteral("sequencial_produto"), product}};
}

} // namespace

CountClosingService::CountClosingService(db::Connection &connection) : connection_(connection) {}

void CountClosingService::loadStockBalance(InventoryId inventoryId)
{
    // The qualifier is needed: the member of the same name hides the free function inside the
    // class.
    inventory::loadStockBalance(connection_, inventoryId, BalanceDate::Inventory);
}

void CountClosingService::mark(InventoryId inventoryId, qint64 product, bool marked)
{
    connection_.execute(joined(count_closing_sql::markUpdate()), markParameters(inventoryId, product, marked));
}

void CountClosingService::markAll(InventoryId inventoryId, const QList<ShownMark> &rows, MarkMode mode)
{
    QList<QVariantMap> marks;
    marks.reserve(rows.size());
    for (const ShownMark &row : rows) {
        // An empty product text would convert to 0 and address product 0.
        if (row.product.trimmed().isEmpty())
            continue;
        // Invert works from the marks shown, not the stored ones: "1" and "" become 0 and 1, while
        // Set gives 1 and 1.
        const bool marked = mode == MarkMode::Invert ? !isMarked(row.mark) : mode == MarkMode::Set;
        marks.append(markParameters(inventoryId, row.product.toLongLong(), marked));
    }
    // Like a single mark, which the connection commits at once, the marks end a transaction already open.
    db::TransactionGuard unitOfWork(connection_, db::TransactionGuard::EndsJoined);
    connection_.executeEach(joined(count_closing_sql::markUpdate()), marks);
    unitOfWork.commit();
}

void CountClosingService::releaseNextCount(InventoryId inventoryId, int selectedCount)
{
    const QDateTime now = serverNow(connection_);
    const QString user = connection_.scalar(QStringLiteral("SELECT USER FROM DUAL")).toString().toUpper();
    // With count 2 selected, count 3 is released. Errors reach the caller as exceptions, unlike in
    // close().
    connection_.execute(joined(count_closing_sql::countRelease()),
                        {{QStringLiteral("p_id_inventario"), inventoryId},
                         {QStringLiteral("p_numero_contagem_liberada"), selectedCount + 1},
                         {QStringLiteral("p_data_liberacao"), now},
                         {QStringLiteral("p_usuario_liberacao"), user},
                         {QStringLiteral("p_reenderecar"), 0}});
}

QString CountClosingService::pendingCountRefusal(const QVariant &quantityDifference, const QVariant &weightDifference,
                                                 int plannedCounts, int lastCountRead)
{
    // Null totals read as 0 and so do not differ. With a difference of -3, three planned counts
    // and count 1 read last, the text asks for count 2; with count 3 read last there is no
    // refusal.
    const bool differs = quantityDifference.toDouble() != 0 || weightDifference.toDouble() != 0;
    if (!differs || plannedCounts <= lastCountRead)
        return {};
    return tr("ATENÇÃO! Existem produtos que não foi realizado a %1ª contagem!. Por favor verifique!")
        .arg(lastCountRead + 1);
}

QString CountClosingService::baseDateRefusal(const QVariant &baseDate)
{
    const QDate server = serverNow(connection_).date();
    // Whole days are compared: a base date later on the server's own day passes, the next day is
    // refused.
    if (baseDate.isNull() || baseDate.toDateTime().date() <= server)
        return {};
    return tr("Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que ")
           + server.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(".");
}

Outcome CountClosingService::close(InventoryId inventoryId, int count)
{
    // The server's time is read while the arguments are built, before the transaction and outside
    // the try block of change(), so a failure there is thrown instead of returned as a failed
    // outcome.
    return change(inventoryId, InventoryState::Iniciado,
                  {{QStringLiteral("SITUACAO"), storedValue(InventoryState::Finalizado)},
                   {QStringLiteral("DATA_FIM_CONTAGEM"), serverNow(connection_)}},
                  count_closing_sql::closing(), count);
}

Outcome CountClosingService::reopen(InventoryId inventoryId, int count)
{
    // The null value clears the end of counting that close() stored.
    return change(inventoryId, InventoryState::Finalizado,
                  {{QStringLiteral("SITUACAO"), storedValue(InventoryState::Iniciado)},
                   {QStringLiteral("DATA_FIM_CONTAGEM"), QVariant()}},
                  count_closing_sql::reopening(), count);
}

Outcome CountClosingService::change(InventoryId inventoryId, InventoryState from, const QVariantMap &fields, const QStringList &block,
                                    int count)
{
    try {
        // A transaction already open on the connection is the one committed or rolled back here.
        db::TransactionGuard unitOfWork(connection_, db::TransactionGuard::EndsJoined);
        // Read after the transaction took the write lock: a second workstation that already closed or reopened
        // the count finds the new state and writes nothing.
        requireStoredState(connection_, inventoryId, from);
        StoredHeader(connection_, inventoryId).write(fields, [&] {
            connection_.execute(joined(block), {{QStringLiteral("id_inventario"), inventoryId},
                                                {QStringLiteral("numero_contagem"), count}});
        });
        unitOfWork.commit();
    } catch (...) {
        // The guard belongs to the try block, so it is already destroyed, without a commit, when
        // the failure is reported. The cause of the error is not passed on.
        return Outcome::failed();
    }
    return Outcome::done();
}

} // namespace inventory

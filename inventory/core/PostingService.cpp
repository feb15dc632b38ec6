/*
 * Moves an inventory between started and finalized and carries the change to the stock, a webhook
 * document and an external ERP. finalize() and revert() only describe their change in a Change;
 * post() runs either one in the same order: it remembers the header fields, opens the transaction,
 * checks the stored state and the refusal, writes the header with the package calls and the
 * document inside, and commits. The external ERP is called only after the commit, so its refusal
 * is answered by writing the remembered fields back.
 */
#include "PostingService.h"

#include "ExternalErpOutcome.h"
#include "InventoryHeader.h"
#include "StoredState.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "dbservices/DatabaseRoutines.h"
#include "webhooks/InventoryDocument.h"

#include <QCoreApplication>

namespace inventory {

namespace {

// Operation codes handed to ExecutaIntegracaoProtheus: a finalization sends 0, a revert 2.
constexpr int kErpInsert = 0;
constexpr int kErpDelete = 2;

const QString kSituacao = QStringLiteral("SITUACAO");
const QString kDescricao = QStringLiteral("DESCRICAO_SITUACAO");
const QString kDataFim = QStringLiteral("DATA_FIM_CONTAGEM");

// The keys must stay the same as in headerFields(). A null dataFim empties the end date, as a
// revert needs.
QVariantMap postingHeader(InventoryState situacao, const QVariant &dataFim)
{
    return {{kSituacao, storedValue(situacao)}, {kDescricao, stateDescription(situacao)}, {kDataFim, dataFim}};
}

} // namespace

// One of the two state changes: the state it starts from, the header it writes, the work done inside the
// header's transaction, the refusal checked there first, and the external ERP's operation.
struct PostingService::Change {
    InventoryState from;
    QVariantMap header;
    // May be left empty for a change without a check; an empty text returned means the change may
    // go on.
    std::function<QString()> refusal;
    std::function<void()> inside;
    int erpOperation;
};

PostingService::PostingService(db::Connection &connection, Progress progress)
    : connection_(connection), progress_(std::move(progress))
{
}

QStringList PostingService::headerFields() { return {kSituacao, kDescricao, kDataFim}; }

int PostingService::barcodeReadCount(InventoryId inventoryId)
{
    return connection_
        .scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_PCP.INVENTARIO_CODBAR WHERE ID_INVENTARIO = :ID_INVENTARIO"),
                {{QStringLiteral("ID_INVENTARIO"), inventoryId}})
        .toInt();
}

int PostingService::labelCountCount(InventoryId inventoryId)
{
    return connection_
        .scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_PCP.INVENTARIO_CONTAGEM IC, KORVA_PCP.INVENTARIO_PRODUTO IP"
                               " WHERE IC.ID_INVENTARIO_PRODUTO = IP.ID_INVENTARIO_PRODUTO"
                               "   AND IP.ID_INVENTARIO = :ID_INVENTARIO"),
                {{QStringLiteral("ID_INVENTARIO"), inventoryId}})
        .toInt();
}

QString PostingService::finalizeRefusal(InventoryHeader &header)
{
    const QVariant baseDate = header.read({QStringLiteral("DATA_BASE_ESTOQUE")}).value(QStringLiteral("DATA_BASE_ESTOQUE"));
    const QDate server = connection_.scalar(QStringLiteral("SELECT SYSDATE FROM DUAL")).toDateTime().date();
    // Compares whole days on the database's clock: a base date of 10 May 18:00 passes when the
    // server says 10 May 09:00, and 11 May is refused. A null base date passes.
    if (baseDate.isNull() || baseDate.toDateTime().date() <= server)
        return {};
    return tr("Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que ")
           + server.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(".");
}

QString PostingService::revertRefusal(InventoryId inventoryId)
{
    // The number breaks a tie between equal dates: with inventories 7 and 9 of one warehouse on
    // the same DATA, 9 stops the revert of 7, but 7 does not stop that of 9.
    const QVariant later = connection_.scalar(
        QStringLiteral("SELECT COUNT(*) FROM KORVA_PCP.INVENTARIO L, KORVA_PCP.INVENTARIO I"
                       " WHERE I.ID_INVENTARIO = :ID_INVENTARIO"
                       "   AND L.ID_INVENTARIO <> I.ID_INVENTARIO"
                       "   AND L.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"
                       "   AND (L.DATA > I.DATA OR (L.DATA = I.DATA AND L.ID_INVENTARIO > I.ID_INVENTARIO))"),
        {{QStringLiteral("ID_INVENTARIO"), inventoryId}});
    if (later.toInt() == 0)
        return {};
    return tr("Não é possível desfazer operação. Existem inventários posteriores neste almoxarifado");
}

Outcome PostingService::finalize(InventoryId inventoryId, double countNumber, InventoryHeader &header,
                                 const std::function<void()> &committed)
{
    const QDateTime now = connection_.scalar(QStringLiteral("SELECT SYSDATE FROM DUAL")).toDateTime();
    // The empty refusal means post() makes no base date check; a caller that needs it asks
    // finalizeRefusal() first.
    const Change change{InventoryState::Iniciado, postingHeader(InventoryState::Finalizado, now), {},
                        [=, this] {
                            step(tr("Ajustando o estoque ..."));
                            runPackage(QStringLiteral("korva_pcp.pkg_inventario.finalizar_inventario(:id_inventario,"),
                                       QStringLiteral("numero_contagem"), inventoryId, countNumber);
                            postDocument(inventoryId, QStringLiteral("I"));
                        },
                        kErpInsert};
    return post(change, inventoryId, header, committed);
}

Outcome PostingService::revert(InventoryId inventoryId, double countNumber, InventoryHeader &header,
                               const std::function<void()> &committed)
{
    // The refusal runs inside the transaction, so a later inventory stored since the command's own
    // check still stops the revert.
    const Change change{InventoryState::Finalizado, postingHeader(InventoryState::Iniciado, QVariant()),
                        [=, this] { return revertRefusal(inventoryId); },
                        [=, this] {
                            step(tr("Excluindo os lançamentos de estoque ..."));
                            runPackage(QStringLiteral("korva_pcp.pkg_inventario.desfaz_finalizar_inventario(:id_inventario,"),
                                       QStringLiteral("numero_contagem"), inventoryId, countNumber);
                            postDocument(inventoryId, QStringLiteral("D"));
                            step(tr("Bloqueando as etiquetas dos endereços ..."));
                            // The header's state is 1 at this point, which blocks the labels of every address.
                            runPackage(QStringLiteral("KORVA_PCP.PKG_INVENTARIO.BLOQUEIO_DESBLOQUEIO_ENDERECO(:ID_INVENTARIO,"),
                                       QStringLiteral("OPERACAO"), inventoryId, 1);
                        },
                        kErpDelete};
    return post(change, inventoryId, header, committed);
}

Outcome PostingService::post(const Change &change, InventoryId inventoryId, InventoryHeader &header,
                             const std::function<void()> &committed)
{
    // Taken before the transaction changes the row, since after the commit these values are what
    // the header is put back from.
    const QVariantMap remembered = header.read(change.header.keys());
    try {
        step(tr("Gravando o inventário ..."));
        // Only commit() below keeps the work; the refusal's return and an exception from a check
        // or a write leave the block before it.
        db::TransactionGuard unitOfWork(connection_);
        // Read after the transaction took the write lock, so no other workstation changes the state before
        // the header row is written.
        requireStoredState(connection_, inventoryId, change.from);
        if (const QString refusal = change.refusal ? change.refusal() : QString(); !refusal.isEmpty())
            return Outcome::refused(refusal);
        header.write(change.header, change.inside);
        unitOfWork.commit();
    } catch (...) {
        return Outcome::failed();
    }
    if (committed)
        committed();
    try {
        if (const korva::ProtheusOutcome erp = handOverToExternalErp(inventoryId, change.erpOperation); !erp) {
            // The first unit of work is already committed, so the old values go in as a new write
            // with no inner work.
            header.write(remembered, {});
            return Outcome::externalErpRefused(externalErpRefusal(erp));
        }
    } catch (...) {
        return Outcome::failed();
    }
    return Outcome::done();
}

// The routine text must end after its first parameter and a comma, because the second placeholder
// and the closing are added here: with numero_contagem the call ends in (:id_inventario,
// :numero_contagem). The first bind key is upper case while some texts write it in lower case, so
// names must match regardless of case.
void PostingService::runPackage(const QString &routine, const QString &secondParameter, InventoryId inventoryId,
                                double secondValue)
{
    connection_.execute(QStringLiteral("BEGIN\n  ") + routine + QStringLiteral(" :") + secondParameter
                            + QStringLiteral(");\nEND;"),
                        {{QStringLiteral("ID_INVENTARIO"), inventoryId}, {secondParameter, secondValue}});
}

void PostingService::postDocument(InventoryId inventoryId, const QString &operation)
{
    if (!korva::RecursoIntegracaoHabilitado(connection_, QStringLiteral("VeltranaWebhooks"), QStringLiteral("Inventario")))
        return;
    step(tr("Enviando o inventário ao WebHooks ..."));
    try {
        webhooks::TInventario document(connection_);
        const QString result =
            document.Post_Inventario(QString::number(qint64(inventoryId)), operation, QStringLiteral("N"));
        // Thrown inside the try so that an answer other than OK gets the same prefix as an
        // exception.
        if (result != QLatin1String("OK"))
            throw db::DbError(result);
    } catch (const std::exception &error) {
        // The document is posted within the header's write, so this error ends post() before its
        // commit, and neither `committed` nor the external ERP is reached.
        throw db::DbError(tr("Erro ao comunicar com o WebHooks ") + QLatin1Char('\r') + QString::fromUtf8(error.what()));
    }
}

korva::ProtheusOutcome PostingService::handOverToExternalErp(InventoryId inventoryId, int operation)
{
    if (!korva::IntegracaoProtheusAtiva(connection_))
        return {};
    step(tr("Integrando com o ERP ..."));
    return korva::ExecutaIntegracaoProtheus(connection_, korva::TRecursoIntegracaoProtheus::riINVENTARIO,
                                            QString::number(qint64(inventoryId)), operation);
}

void PostingService::step(const QString &text) const
{
    if (progress_)
        progress_(text);
}

} // namespace inventory

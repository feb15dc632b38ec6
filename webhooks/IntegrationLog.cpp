// The integration log of the webhook connection. Every write goes through the connection's own session
// without a transaction, so each posted record is in the database at once and outlives the caller's
// transaction.

#include "Operations.h"
#include "Outcomes.h"
#include "WebhookConnection.h"

#include "db/Connection.h"
#include "db/Query.h"

#include <QDateTime>

namespace webhooks {

namespace {

// Used by both the select and the insert in openPendingRows. The insert's values list follows this
// order, so a column added or moved here needs the same change there.
const QString kLogColumns = QStringLiteral(
    "id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao, json_envio,"
    " json_retorno, mensagem_retorno, resolve_integracao, id_resolve_integracao");

// TIntegracaoRecurso: the first resource of that name whose service path contains the service, whatever
// its API.
void openResource(db::Query &query, db::UpdateSql &updates, const QString &nomeRecurso, const QString &servico)
{
    // With no order by, it is not defined which row is kept when several match. The path column is
    // upper-cased in the statement and servico before binding, so "inventario" finds a path
    // containing "Inventario".
    query.sql().setLines({QStringLiteral("select id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,"),
                          QStringLiteral("       frequencia, id_job, resolve_automatico, ponteiro_integracao, ultima_mensagem"),
                          QStringLiteral("  from korva_mat.integracao_recurso"),
                          QStringLiteral(" where upper(nome_recurso) = upper(:nome_recurso)"),
                          QStringLiteral("   and upper(stored_procedure) like '%' || :stored_procedure || '%'"),
                          QStringLiteral("   and rownum <= 1")});
    // Only these two columns are written back; the row is found by the key it was read with.
    updates.modifySql() = QStringList{
        QStringLiteral("update korva_mat.integracao_recurso"),
        QStringLiteral("   set ponteiro_integracao = :ponteiro_integracao, ultima_mensagem = :ultima_mensagem"),
        QStringLiteral(" where id_integracao_recurso = :old_id_integracao_recurso")};
    // The query receives the address of the update object, and the edit is posted after this
    // function has returned. That is why the caller owns the object and passes it in.
    query.setUpdateObject(&updates);
    query.param(QStringLiteral("nome_recurso")).setAsString(nomeRecurso);
    query.param(QStringLiteral("stored_procedure")).setAsString(servico.toUpper());
    query.open();
}

// TIntegracaoLog: the earlier pending rows of the same resource, operation word and key.
void openPendingRows(db::Query &query, db::UpdateSql &updates, double recurso, double newKey,
                     const QString &identificador, const QString &chave)
{
    // A row qualifies while its resolve_integracao is 1, the value GravaLogIntegracao stores for a
    // pending outcome. The bound on id_integracao_log keeps the selection to rows with keys below
    // the one just drawn.
    query.sql().setLines({QStringLiteral("select ") + kLogColumns,
                          QStringLiteral("  from korva_mat.integracao_log"),
                          QStringLiteral(" where id_integracao_recurso = :id_integracao_recurso"),
                          QStringLiteral("   and id_integracao_log < :id_integracao_log"),
                          QStringLiteral("   and identificador = :identificador"),
                          QStringLiteral("   and chave = :chave"),
                          QStringLiteral("   and resolve_integracao = 1")});
    // This query serves two purposes: its rows are edited by supersedePendingRows, and the new log
    // row is then appended to it. It therefore needs both a modify and an insert statement.
    updates.modifySql() = QStringList{
        QStringLiteral("update korva_mat.integracao_log"),
        QStringLiteral("   set id_resolve_integracao = :id_resolve_integracao, resolve_integracao = :resolve_integracao"),
        QStringLiteral(" where id_integracao_log = :old_id_integracao_log")};
    updates.insertSql() = QStringList{
        QStringLiteral("insert into korva_mat.integracao_log (") + kLogColumns + QStringLiteral(")"),
        QStringLiteral("values (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador, :chave,"),
        QStringLiteral("        :situacao, :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao,"),
        QStringLiteral("        :id_resolve_integracao)")};
    query.setUpdateObject(&updates);
    query.param(QStringLiteral("id_integracao_recurso")).setAsFloat(recurso);
    query.param(QStringLiteral("id_integracao_log")).setAsFloat(newKey);
    query.param(QStringLiteral("identificador")).setAsString(identificador);
    query.param(QStringLiteral("chave")).setAsString(chave);
    query.open();
}

void setField(db::Query &query, const char *name, const QVariant &value)
{
    query.fieldByName(QLatin1String(name)).setValue(value);
}

// Points the earlier pending rows to the row that supersedes them; true when there were any.
bool supersedePendingRows(db::Query &log, double newKey)
{
    // Read before the loop, because the caller needs to know whether this call closed earlier
    // attempts. With pending rows 10 and 14 and a new key of 20, both rows get
    // id_resolve_integracao 20 and resolve_integracao 0, and the result is true. Having lost their
    // 1, they are not selected by the next call.
    const bool found = !log.isEmpty();
    for (log.first(); !log.eof(); log.next()) {
        log.edit();
        setField(log, "id_resolve_integracao", newKey);
        setField(log, "resolve_integracao", 0.0);
        log.post();
    }
    return found;
}

QDateTime nowToTheSecond()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Removes the millisecond part, so 10:15:30.750 becomes 10:15:30.000. The logged timestamp and
    // the pointer text, which has no milliseconds, then stand for the same moment.
    return now.addMSecs(-now.time().msec());
}

} // namespace

// Records one exchange in three steps: close the earlier pending rows, append the new row, then
// perhaps move the resource's pointer. Each post stands by itself, so a failure part way leaves
// the earlier steps in the database.
void TConexao::GravaLogIntegracao(const QString &servico, int operacaoCodigo, int statusCode, const QString &chave,
                                  const QString &jsonEnvio, const QString &jsonRetorno, const QString &prefixo,
                                  const QString &nomeApi, const QString &mensagem)
{
    // The word is stored in the row and is also part of the search for pending rows. A call with
    // prefix "X" therefore writes "X", a space and the operation word, and does not close rows
    // written without that prefix.
    const QString word = prefixo.isEmpty() ? logWordForCode(operacaoCodigo)
                                           : prefixo + QLatin1Char(' ') + logWordForCode(operacaoCodigo);
    const Outcome outcome = outcomeForStatus(statusCode);

    db::Query resource;
    db::UpdateSql resourceUpdates;
    resource.setConnection(Conexao.get());
    openResource(resource, resourceUpdates, RetornaNomeRecurso(nomeApi, servico), servico);
    // An unknown resource ends the call silently: nothing is logged and no sequence number is
    // used.
    if (resource.isEmpty())
        return;
    const double recurso = resource.fieldByName(QStringLiteral("id_integracao_recurso")).asFloat();
    // Drawn before the pending rows are opened, since it is both the upper bound of that search
    // and the value those rows are pointed to.
    const double newKey = RetornaProximoSequencial(QStringLiteral("korva_mat.sq_integracao_log"));

    db::Query log;
    db::UpdateSql logUpdates;
    log.setConnection(Conexao.get());
    openPendingRows(log, logUpdates, recurso, newKey, word, chave);
    // Must run before the append below. The new row joins the same query, and the loop would
    // otherwise mark it as resolved by itself.
    const bool superseded = supersedePendingRows(log, newKey);

    const QDateTime now = nowToTheSecond();
    // id_resolve_integracao is not set here, because no later row has replaced this one yet.
    log.append();
    setField(log, "id_integracao_log", newKey);
    setField(log, "id_integracao_recurso", recurso);
    setField(log, "timestamp_log", now);
    setField(log, "identificador", word);
    setField(log, "chave", chave);
    setField(log, "situacao", outcome.situacao);
    setField(log, "json_envio", jsonEnvio);
    setField(log, "json_retorno", jsonRetorno);
    // Without a message of its own, the row shows the raw response in its place.
    setField(log, "mensagem_retorno", mensagem.isEmpty() ? jsonRetorno : mensagem);
    // A 1 makes this row a candidate for closing by the next call with the same resource, word and
    // key.
    setField(log, "resolve_integracao", outcome.pending ? 1.0 : 0.0);
    log.post();

    // The resource row moves only when no earlier attempt was closed. Suppose a first call ends
    // pending: it finds nothing to close and updates the resource. A second call that succeeds
    // closes that row and leaves the resource as it was. A third finds nothing pending and updates
    // it again.
    if (!superseded) {
        resource.edit();
        setField(resource, "ponteiro_integracao", now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        setField(resource, "ultima_mensagem", outcome.ultimaMensagem);
        resource.post();
    }
}

} // namespace webhooks

/*
 * Reads the integration console's tables to see whether the external ERP is set up and runs the
 * procedure configured there for a document. ExecutaIntegracaoProtheus goes from enum value to
 * resource name, from there through findProcedure to the procedure, and then runs it in an
 * anonymous PL/SQL block. The queries here accept only an API that has a URL, so clearing the URL
 * switches the integration off. The forms without a connection forward to the others with the
 * library's connection.
 */
#include "ExternalErpIntegration.h"

#include "DatabaseRoutines.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/SqlLiteral.h"

#include <optional>

namespace korva {

namespace {

// resourceName indexes this table with the enum's integer value and no range check, so the order
// must match TRecursoIntegracaoProtheus exactly: riPRODUTO is 2 and finds "PRODUTO". A new member
// needs its name at the same position.
const char *const kResourceNames[] = {
    "GRUPO",  "FAMILIA",     "PRODUTO",       "RECEBIMENTOANIMAIS", "ACERTOPECUARISTA", "ABATE",          "QUARTEIO",
    "DESOSSA", "RECLASSIFICACAO", "REPROCESSO", "INVENTARIO",         "ROMANEIOEXPEDICAO", "DEVOLUCAOFISICA", "RECEPCAOPRODUTO",
};

QString operationLetter(int operacao)
{
    switch (operacao) {
    case 0: return QStringLiteral("I");
    case 1: return QStringLiteral("U");
    case 2: return QStringLiteral("D");
    // An unknown code is not refused here; the procedure is still called, with an empty operation.
    default: return {};
    }
}

// The procedure of the resource's first row (empty when the row has none), or nothing when no row exists.
std::optional<QString> findProcedure(db::Connection &connection, const QString &resource)
{
    // The resource name is compared exactly, unlike in RecursoIntegracaoHabilitado, which ignores
    // case. There is no ORDER BY, so if several rows match, the database decides which comes
    // first.
    db::Query query(connection, {QStringLiteral(" SELECT IR.STORED_PROCEDURE "),
                                QStringLiteral("   FROM KORVA_MAT.INTEGRACAO_RECURSO IR, KORVA_MAT.INTEGRACAO_API IA "),
                                QStringLiteral("  WHERE IR.NOME_RECURSO = :NOME_RECURSO "),
                                QStringLiteral("    AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API "),
                                QStringLiteral("    AND UPPER(IA.NOME) LIKE '%PROTHEUS%' "),
                                QStringLiteral("    AND IA.URL IS NOT NULL ")});
    query.param(QStringLiteral("NOME_RECURSO")).setAsString(resource);
    query.open();
    if (query.isEmpty())
        return std::nullopt;
    return query.fieldByName(QStringLiteral("STORED_PROCEDURE")).asString();
}

} // namespace

QString resourceName(TRecursoIntegracaoProtheus resource)
{
    return QString::fromLatin1(kResourceNames[int(resource)]);
}

bool IntegracaoProtheusAtiva() { return IntegracaoProtheusAtiva(libraryConnection()); }

bool IntegracaoProtheusAtiva(db::Connection &connection)
{
    db::Query query(connection, {QStringLiteral(" SELECT 1 "), QStringLiteral("   FROM KORVA_MAT.INTEGRACAO_API I "),
                                QStringLiteral("  WHERE UPPER(I.NOME) LIKE '%PROTHEUS%'  "),
                                QStringLiteral("    AND I.URL IS NOT NULL ")});
    query.open();
    // The select returns a constant because only the existence of a row matters.
    return !query.isEmpty();
}

ProtheusOutcome ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus resource, const QString &chave, int operacao,
                                          const QString &complemento)
{
    return ExecutaIntegracaoProtheus(libraryConnection(), resource, chave, operacao, complemento);
}

ProtheusOutcome ExecutaIntegracaoProtheus(db::Connection &connection, TRecursoIntegracaoProtheus resource,
                                          const QString &chave, int operacao, const QString &complemento)
{
    const QString name = resourceName(resource);
    const std::optional<QString> procedure = findProcedure(connection, name);
    // No row ends the hand-over before any procedure runs, and the outcome names the resource that
    // was looked for.
    if (!procedure)
        return {ProtheusOutcome::Result::ResourceMissing, name, {}};
    // The procedure name comes from the console's configuration; the data only ever enter as literals.
    QString arguments = db::quotedLiteral(chave) + QLatin1Char(',') + db::quotedLiteral(operationLetter(operacao));
    // Only the reclassification call has a third argument; for other resources the complement is
    // ignored.
    if (resource == TRecursoIntegracaoProtheus::riRECLASSIFICACAO)
        arguments += QLatin1Char(',') + db::quotedLiteral(complemento);
    // For a procedure P, key 15 and operation 1, the lines join to BEGIN P('15','U'); END; and for
    // a reclassification the complement follows 'U'.
    db::Query block(connection, {QStringLiteral(" BEGIN "), QStringLiteral("   ") + *procedure + QStringLiteral("("),
                                arguments + QStringLiteral(");"), QStringLiteral("END;")});
    // Only the procedure call is covered: a DbError from the lookup above still reaches the
    // caller, as does an exception of another type from the block.
    try {
        block.execSQL();
        return {ProtheusOutcome::Result::Done, name, {}};
    } catch (const db::DbError &error) {
        return {ProtheusOutcome::Result::Failed, name, error.message()};
    }
}

bool RecursoIntegracaoHabilitado(const QString &nomeApi, const QString &nomeRecurso)
{
    return RecursoIntegracaoHabilitado(libraryConnection(), nomeApi, nomeRecurso);
}

// Takes any API and resource name, where the functions above are tied to one ERP. Both parameters
// are upper-cased in the SQL, so "erp" becomes the pattern %ERP% and matches an API called "My Erp
// 2". A % or _ within nomeApi acts as a LIKE wildcard, while the resource name must match in full.
bool RecursoIntegracaoHabilitado(db::Connection &connection, const QString &nomeApi, const QString &nomeRecurso)
{
    db::Query query(connection, {QStringLiteral("select 1"),
                                QStringLiteral("  from korva_mat.integracao_api ia"),
                                QStringLiteral("  join korva_mat.integracao_recurso ir on ir.id_integracao_api = ia.id_integracao_api"),
                                QStringLiteral(" where upper(ir.nome_recurso) = upper(:NomeRecurso)"),
                                QStringLiteral("   and upper(ia.nome) like '%' || upper(:nomeApi) || '%'"),
                                QStringLiteral("   and ia.url is not null")});
    query.param(QStringLiteral("NomeRecurso")).setAsString(nomeRecurso);
    query.param(QStringLiteral("nomeApi")).setAsString(nomeApi);
    query.open();
    return !query.isEmpty();
}

} // namespace korva

/*
 * Finds the stored procedure configured for a resource and runs it with the key and operation of a
 * changed document, and tests whether integrations are configured. ExecutaIntegracaoProtheus turns
 * the resource into its name, looks up the procedure through findProcedure and runs it in an
 * anonymous block. The two test functions only check that a matching row exists. An API without a
 * URL counts as not configured throughout.
 */
#include "ProtheusIntegration.h"

#include "DatabaseRoutines.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "framework/MessageService.h"

#include <QMessageBox>
#include <optional>

namespace korva {

namespace {

// Indexed by the numeric value of TRecursoIntegracaoProtheus, so both lists must keep the same
// order and length: riPRODUTO is 2 and finds "PRODUTO". A new member without its name here would
// read past the end.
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
    // Any other number gives a null string rather than an error.
    default: return {};
    }
}

// The procedure of the resource's first row (empty when the row has none), or nothing when no row exists.
std::optional<QString> findProcedure(const QString &resource)
{
    db::Query query(kDataBase, {QStringLiteral(" SELECT IR.STORED_PROCEDURE "),
                                QStringLiteral("   FROM KORVA_MAT.INTEGRACAO_RECURSO IR, KORVA_MAT.INTEGRACAO_API IA "),
                                QStringLiteral("  WHERE IR.NOME_RECURSO = :NOME_RECURSO "),
                                QStringLiteral("    AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API "),
                                QStringLiteral("    AND UPPER(IA.NOME) LIKE '%PROTHEUS%' "),
                                QStringLiteral("    AND IA.URL IS NOT NULL ")});
    // The name is compared exactly as written, case included.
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

// Applies the same name and URL conditions as findProcedure but looks at no resource, so true does
// not mean that a given resource has a procedure.
bool IntegracaoProtheusAtiva()
{
    db::Query query(kDataBase, {QStringLiteral(" SELECT 1 "), QStringLiteral("   FROM KORVA_MAT.INTEGRACAO_API I "),
                                QStringLiteral("  WHERE UPPER(I.NOME) LIKE '%PROTHEUS%'  "),
                                QStringLiteral("    AND I.URL IS NOT NULL ")});
    query.open();
    return !query.isEmpty();
}

bool ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus resource, const QString &chave, int operacao,
                               const QString &complemento)
{
    const QString name = resourceName(resource);
    const std::optional<QString> procedure = findProcedure(name);
    // Tests for a missing row only; a row with an empty procedure name passes this point.
    if (!procedure) {
        ui::showInformation(QStringLiteral("Recurso (") + name
                            + QStringLiteral(") não lozalizado no Console de Integração. Por favor verifique."));
        return false;
    }
    // The procedure name comes from the console's configuration; the data only ever enter as literals.
    QString arguments = quotedLiteral(chave) + QLatin1Char(',') + quotedLiteral(operationLetter(operacao));
    // Only reclassification takes a third argument; for the other resources the complement is
    // ignored.
    if (resource == TRecursoIntegracaoProtheus::riRECLASSIFICACAO)
        arguments += QLatin1Char(',') + quotedLiteral(complemento);
    // For a procedure P, key 15 and operation 1, the block reads BEGIN P('15','U'); END; once its
    // lines are joined.
    db::Query block(kDataBase, {QStringLiteral(" BEGIN "), QStringLiteral("   ") + *procedure + QStringLiteral("("),
                                arguments + QStringLiteral(");"), QStringLiteral("END;")});
    try {
        block.execSQL();
        return true;
    } catch (const db::DbError &error) {
        ui::showInformation(error.message());
        return false;
    }
}

// Ignores case on both names, unlike findProcedure. The API name may be just a part: "prothe"
// becomes the pattern %PROTHE%, while the resource name must match in full.
bool RecursoIntegracaoHabilitado(const QString &nomeApi, const QString &nomeRecurso)
{
    db::Query query(kDataBase, {QStringLiteral("select 1"),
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

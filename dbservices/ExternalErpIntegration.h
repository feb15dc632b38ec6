#pragma once

#include <QString>

namespace db {
class Connection;
}

// Hand-over of document changes to the external ERP (Protheus) and the resource test of the integration
// console.
namespace korva {

// Resources of the external ERP; the console's resource name is the member's name without "ri".
enum class TRecursoIntegracaoProtheus {
    riGRUPO,
    riFAMILIA,
    riPRODUTO,
    riRECEBIMENTOANIMAIS,
    riACERTOPECUARISTA,
    riABATE,
    riQUARTEIO,
    riDESOSSA,
    riRECLASSIFICACAO,
    riREPROCESSO,
    riINVENTARIO,
    riROMANEIOEXPEDICAO,
    riDEVOLUCAOFISICA,
    riRECEPCAOPRODUTO,
};

QString resourceName(TRecursoIntegracaoProtheus resource);

// What became of a hand-over to the external ERP; converts to true when it was done. The caller tells the
// user, since this layer shows nothing.
struct ProtheusOutcome {
    enum class Result { Done, ResourceMissing, Failed };
    Result result = Result::Done;
    QString resource;
    // The database's message when the procedure failed.
    QString failure;

    explicit operator bool() const { return result == Result::Done; }
};

// Each routine runs on the connection it is given (a service passes the one it posts on); the forms without
// one run on "Data_Base".

// True when an API whose name contains "PROTHEUS" (any case) has a URL.
bool IntegracaoProtheusAtiva(db::Connection &connection);
bool IntegracaoProtheusAtiva();
// Calls the console's procedure for the resource with the key and the operation letter (0 I, 1 U, 2 D) as
// quoted literals (plus the complement for reclassification). A missing resource or a failing procedure is
// returned in the outcome, never raised.
ProtheusOutcome ExecutaIntegracaoProtheus(db::Connection &connection, TRecursoIntegracaoProtheus resource,
                                          const QString &chave, int operacao, const QString &complemento = {});
ProtheusOutcome ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus resource, const QString &chave, int operacao,
                                          const QString &complemento = {});
// True when the API (name contains, any case) with a URL has the resource (name equal, any case).
bool RecursoIntegracaoHabilitado(db::Connection &connection, const QString &nomeApi, const QString &nomeRecurso);
bool RecursoIntegracaoHabilitado(const QString &nomeApi, const QString &nomeRecurso);

} // namespace korva

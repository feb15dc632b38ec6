#pragma once

#include <QString>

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

// True when an API whose name contains "PROTHEUS" (any case) has a URL.
bool IntegracaoProtheusAtiva();
// Calls the console's procedure for the resource with the key and the operation letter (0 I, 1 U, 2 D) as
// quoted literals (plus the complement for reclassification). Tells the user and returns false when the
// resource is missing or the procedure fails; never raises for those.
bool ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus resource, const QString &chave, int operacao,
                               const QString &complemento = {});
// True when the API (name contains, any case) with a URL has the resource (name equal, any case).
bool RecursoIntegracaoHabilitado(const QString &nomeApi, const QString &nomeRecurso);

} // namespace korva

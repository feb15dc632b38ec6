/*
 * Turns the result of an ERP hand-over into the user's text: nothing for success, a message naming
 * the missing resource, or the failure text passed on unchanged.
 */
#include "ExternalErpOutcome.h"

namespace inventory {

QString externalErpRefusal(const korva::ProtheusOutcome &outcome)
{
    using Result = korva::ProtheusOutcome::Result;
    switch (outcome.result) {
    case Result::Done:
        return {};
    case Result::ResourceMissing:
        return QStringLiteral("Recurso (") + outcome.resource
               + QStringLiteral(") não lozalizado no Console de Integração. Por favor verifique.");
    case Result::Failed:
        return outcome.failure;
    }
    return {};
}

} // namespace inventory

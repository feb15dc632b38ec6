/*
 * Turns the result of a hand-over to Protheus into at most one information box, naming the
 * resource that is missing or passing on the failure text the outcome carries.
 */
#include "ExternalErpOutcome.h"

#include "framework/MessageService.h"

namespace inventory {

void tellExternalErpOutcome(const korva::ProtheusOutcome &outcome)
{
    using Result = korva::ProtheusOutcome::Result;
    switch (outcome.result) {
    case Result::Done:
        return;
    case Result::ResourceMissing:
        ui::showInformation(QStringLiteral("Recurso (") + outcome.resource
                            + QStringLiteral(") não lozalizado no Console de Integração. Por favor verifique."));
        return;
    case Result::Failed:
        ui::showInformation(outcome.failure);
        return;
    }
}

} // namespace inventory

#pragma once

#include "dbservices/ProtheusIntegration.h"

namespace inventory {

// Tells the user why a hand-over to the external ERP was not done; shows nothing when it was.
void tellExternalErpOutcome(const korva::ProtheusOutcome &outcome);

} // namespace inventory

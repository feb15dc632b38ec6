#pragma once

#include "dbservices/ExternalErpIntegration.h"

#include <QString>

namespace inventory {

// The text that tells the user why a hand-over to the external ERP was not done; empty when it was.
QString externalErpRefusal(const korva::ProtheusOutcome &outcome);

} // namespace inventory

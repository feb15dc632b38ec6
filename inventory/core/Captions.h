#pragma once

#include <QString>

namespace inventory {

// Captions of the inventory windows' message boxes.
QString captionInformation();
QString captionWarning();
QString captionConfirmation();
QString captionError();

} // namespace inventory

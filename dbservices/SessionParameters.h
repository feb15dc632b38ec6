#pragma once

#include <QString>

namespace korva {

// Reads the host's session rows ("*BDE*" + parameter name) in their order as NAME=VALUE lines joined by
// line breaks, and deletes them: the host writes them again before every synchronisation.
QString LeParametrosSessao();

} // namespace korva

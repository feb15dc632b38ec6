#pragma once

#include <QString>

namespace inventory {

// The header statements give the inventory's state ("Iniciado") and its operation kind ("CONTAGEM") as
// Portuguese text, as the host's database writes them; the windows show them in the user's language.
QString shownName(const QString &stored);

} // namespace inventory

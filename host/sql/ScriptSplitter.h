#pragma once

#include <QStringList>

namespace korvasql {

// Splits a script into statements: a plain statement ends at a ";" outside strings and comments; an
// anonymous block (BEGIN/DECLARE) runs to a line holding only "/" or to the end of the script.
QStringList splitScript(const QString &script);

} // namespace korvasql

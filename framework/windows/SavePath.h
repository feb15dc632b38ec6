#pragma once

#include <QString>

namespace framework {

// The path with the format's extension, added only when the path does not end with it already.
QString withExtension(const QString &path, const QString &extension);

} // namespace framework

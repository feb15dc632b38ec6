/*
 * Owns a temporary folder and throws at construction if it cannot be created.
 */
#include "TempDir.h"

#include <stdexcept>

namespace testing_support {

TempDir::TempDir()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempDir::file(const QString &name) const { return dir_.filePath(name); }

} // namespace testing_support

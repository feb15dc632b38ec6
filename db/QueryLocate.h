#pragma once

#include "Types.h"

#include <QVariant>

namespace db {

struct LocateOptions {
    bool caseInsensitive = false;
    // A text field matches when it starts with the value sought.
    bool partialKey = false;
};

// Whether a stored value of a field of the given type matches a value sought by locate. NULL matches only
// NULL; numbers and dates compare by value, also when sought as text.
bool locateMatches(FieldType type, const QVariant &stored, const QVariant &sought, const LocateOptions &options);

} // namespace db

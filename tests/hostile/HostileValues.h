#pragma once

#include <QList>
#include <QString>

namespace hostile {

// A value a user might type, paste or read from a scanner, chosen to break statements built from text.
struct HostileValue {
    const char *name;
    QString text;
};

// Quotes, comment and section markers, parameter tokens, statement separators, NUL and control characters,
// a very long text, numbers beyond double precision or not numbers at all, impossible dates.
const QList<HostileValue> &hostileValues();

// The value as the windows read it: typed values are trimmed before they are used.
inline QString trimmedText(const HostileValue &value) { return value.text.trimmed(); }

} // namespace hostile

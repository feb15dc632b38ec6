/*
 * Decides whether a stored field value answers a locate request. NULL on either side is settled
 * first, so the helpers get two real values; the field type then picks a numeric, date or text
 * comparison. The case and partial-key options reach the text comparison alone.
 */
#include "QueryLocate.h"

#include "FieldFormat.h"

namespace db {

namespace {

bool sameNumber(const QVariant &stored, const QVariant &sought)
{
    // Starts out true because a sought value that is not text skips parseNumber and leaves the
    // flag untouched.
    bool ok = true;
    const double wanted = sought.typeId() == QMetaType::QString ? parseNumber(sought.toString(), &ok) : sought.toDouble();
    return ok && stored.toDouble() == wanted;
}

bool sameDate(const QVariant &stored, const QVariant &sought)
{
    const QDateTime wanted =
        sought.typeId() == QMetaType::QString ? parseDateTime(sought.toString()) : sought.toDateTime();
    // Two invalid dates would compare equal, so unreadable sought text is turned down before the
    // comparison.
    return wanted.isValid() && stored.toDateTime() == wanted;
}

bool sameText(const QString &stored, const QString &sought, const LocateOptions &options)
{
    const Qt::CaseSensitivity sensitivity = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options.partialKey)
        return stored.startsWith(sought, sensitivity);
    return stored.compare(sought, sensitivity) == 0;
}

} // namespace

bool locateMatches(FieldType type, const QVariant &stored, const QVariant &sought, const LocateOptions &options)
{
    if (isNull(sought) || isNull(stored))
        return isNull(sought) && isNull(stored);
    switch (type) {
    case FieldType::Float:
    case FieldType::Integer:
        return sameNumber(stored, sought);
    case FieldType::DateTime:
    case FieldType::Date:
        return sameDate(stored, sought);
    // The remaining types, Boolean and Blob among them, are compared through their text form.
    default:
        return sameText(stored.toString(), sought.toString(), options);
    }
}

} // namespace db

#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Query;
class SqlLines;
}

namespace framework {

// Comment lines that open the sections of a statement the framework may rewrite: the condition section
// runs from the WHERE marker to the ORDER BY marker, the ordering section from the ORDER BY marker to the end.
inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// When a title click appends the WHERE marker: the base windows append it when the statement had no
// ORDER BY marker line; the list window when the statement's text lacks the WHERE marker anywhere.
enum class WhereMarkerRule { WhenNoOrderByMarker, WhenTextLacksWhereMarker };

// Index of the last line holding the marker; 0 when none does, so a marker on the first line counts as absent.
// Only a comment counts: the marker's text inside a literal (a typed filter value) is no marker.
int lastMarkerLine(const QStringList &lines, const QString &marker);

// Whether any line holds the marker as a comment.
bool holdsMarker(const QStringList &lines, const QString &marker);

// A field name as a quoted identifier, embedded double quotes doubled.
QString quotedFieldName(const QString &fieldName);

// Replaces the ordering section with "ORDER BY <field>" (and the direction, when given), appending the
// markers the statement lacks. The rest of the statement is left as it was.
void replaceOrderBy(db::SqlLines &sql, const QString &fieldName, WhereMarkerRule rule, const QString &direction = {});

// A title click: rewrites the ordering section and opens the query again, under the hourglass.
void orderQueryBy(db::Query &query, const QString &fieldName, WhereMarkerRule rule, const QString &direction = {});

} // namespace framework

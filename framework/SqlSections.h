#pragma once

#include <QString>
#include <QStringList>

namespace db {
class SqlLines;
}

// The parts of a window's statement that the framework owns: the condition section starts at the WHERE
// marker line, the ordering section at the ORDER BY marker line and runs to the end.
namespace framework {

inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// Index of the last line that contains the marker; -1 when none does.
int lastLineContaining(const QStringList &lines, const QString &marker);

// A column name in double quotes, embedded double quotes doubled, so that it stays one identifier.
QString quotedIdentifier(const QString &name);

// Replaces the ordering section (from the last ORDER BY marker line to the end) by the marker line and
// "ORDER BY" the quoted column followed by the direction, if any.
void replaceOrderingSection(db::SqlLines &sql, const QString &fieldName, const QString &direction = {});

} // namespace framework

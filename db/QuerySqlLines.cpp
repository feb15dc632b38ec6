/*
 * Changes the stored lines first and then reports the change, so the callback already sees the new
 * text. setText goes through setLines and therefore reports once.
 */
#include "QuerySqlLines.h"

#include <QRegularExpression>

namespace db {

void SqlLines::setLines(const QStringList &lines)
{
    lines_ = lines;
    changed();
}

void SqlLines::setText(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    // Splitting an empty text would give one empty line, not an empty list.
    setLines(text.isEmpty() ? QStringList() : text.split(lineBreak));
}

void SqlLines::clear()
{
    lines_.clear();
    changed();
}

void SqlLines::add(const QString &line)
{
    lines_.append(line);
    changed();
}

void SqlLines::insert(int index, const QString &line)
{
    lines_.insert(index, line);
    changed();
}

void SqlLines::replace(int index, const QString &line)
{
    lines_.replace(index, line);
    changed();
}

void SqlLines::removeAt(int index)
{
    lines_.removeAt(index);
    changed();
}

} // namespace db

/*
 * Reads an INI-style file into one key-to-text table per section and answers lookups from the
 * section selected at load. The shared instance stays inactive, handing back fallbacks, until a
 * load finds at least one section.
 */
#include "GridLocalizer.h"

#include <QFile>
#include <QTextStream>

namespace session {

GridLocalizer &GridLocalizer::instance()
{
    static GridLocalizer localizer;
    return localizer;
}

bool GridLocalizer::load(const QString &path, int languageIndex)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Cleared after the file has opened, so an unreadable path keeps the earlier texts.
    languages_.clear();
    texts_.clear();
    QString section;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            languages_ << section;
            continue;
        }
        // Splits at the first equals sign: "A=b=c" gives key "A" and text "b=c". A line with an
        // empty key, or before the first section, is skipped.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && !section.isEmpty())
            texts_[section].insert(line.left(equals).trimmed(), line.mid(equals + 1));
    }
    if (languages_.isEmpty())
        return false;
    selected_ = languages_.at(qBound(0, languageIndex, int(languages_.size()) - 1));
    active_ = true;
    return true;
}

QString GridLocalizer::text(const QString &key, const QString &fallback) const
{
    if (!active_)
        return fallback;
    return texts_.value(selected_).value(key, fallback);
}

} // namespace session

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace session {

// Texts of the library's grid and editor controls in the user's language, read from the optional file
// "traducaodevexpress.ini" beside the host executable. The file holds one section per language, in
// order ("[Portuguese]", "[Spanish]", ...), each with KEY=text lines; docs/translation-file.md lists the keys.
class GridLocalizer {
public:
    // Loads the file and selects the language with the index (0 = first section), clamped to the last one.
    bool load(const QString &path, int languageIndex);
    bool isActive() const { return active_; }
    QStringList languages() const { return languages_; }
    QString selectedLanguage() const { return selected_; }

    // The text of the key in the selected language, or the fallback when inactive or missing.
    QString text(const QString &key, const QString &fallback) const;

    static GridLocalizer &instance();

private:
    bool active_ = false;
    QStringList languages_;
    QString selected_;
    QHash<QString, QHash<QString, QString>> texts_;
};

} // namespace session

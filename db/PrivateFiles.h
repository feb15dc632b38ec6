#pragma once

#include <QString>

class QSettings;

namespace db {

// Files that hold passwords (the plug-in's settings, the embedded plant with its consoles) are readable and
// writable by their owner only, whatever the umask.

// Creates the folder and its missing parents, and narrows the folder itself to its owner (0700): only for
// the program's own folders, never one the user names.
void keepFolderPrivate(const QString &folder);
// Narrows an existing file to its owner (0600).
void keepFilePrivate(const QString &file);
// Creates an empty file open to its owner only (0600), unless the file exists; the folder is left as it is.
// Returns whether it created the file.
bool createPrivateFile(const QString &file);
// Writes the settings out and narrows their file and folder, also when an earlier program left them wider.
void keepSettingsPrivate(QSettings &settings);

} // namespace db

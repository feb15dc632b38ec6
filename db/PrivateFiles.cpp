#include "PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <unistd.h>

namespace db {

void keepFolderPrivate(const QString &folder)
{
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void keepFilePrivate(const QString &file)
{
    if (QFileInfo::exists(file))
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

bool createPrivateFile(const QString &file)
{
    // Created with its mode at once, so that no other user can open it in between.
    const int descriptor = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

void keepSettingsPrivate(QSettings &settings)
{
    settings.sync();
    keepFolderPrivate(QFileInfo(settings.fileName()).absolutePath());
    keepFilePrivate(settings.fileName());
}

} // namespace db

/*
 * Appends a missing extension, ignoring case: for "xlsx", "a.XLSX" stays and "a.v2" becomes
 * "a.v2.xlsx".
 */
#include "SavePath.h"

#include <QFileInfo>

namespace framework {

QString withExtension(const QString &path, const QString &extension)
{
    return QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) == 0 ? path
                                                                                 : path + QLatin1Char('.') + extension;
}

} // namespace framework

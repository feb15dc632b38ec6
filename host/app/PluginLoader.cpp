/*
 * Loads the plug-in library and forwards calls to its three entry points. They are resolved in the
 * constructor, which throws db::DbError if one is missing, so a constructed loader can call all of
 * them. The destructor unloads the library, so nothing from it may be used afterwards.
 */
#include "PluginLoader.h"

#include "db/DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

namespace korvahost {

namespace {

// The cast is unchecked: the pointer types declared in the header must match the exports exactly.
template <typename Function>
Function resolve(void *handle, const char *name)
{
    void *symbol = dlsym(handle, name);
    if (!symbol)
        throw db::DbError(QStringLiteral("The plug-in does not export %1").arg(QString::fromLatin1(name)));
    return reinterpret_cast<Function>(symbol);
}

} // namespace

PluginLoader::PluginLoader(const QString &path)
{
    // RTLD_NOW makes unresolved functions fail here instead of at a later call.
    handle_ = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw db::DbError(QStringLiteral("Cannot load %1: %2").arg(path, QString::fromLocal8Bit(dlerror())));
    dbSync_ = resolve<decltype(dbSync_)>(handle_, "DBSync");
    exInventario_ = resolve<decltype(exInventario_)>(handle_, "Ex_F_Inventario");
    libExit_ = resolve<decltype(libExit_)>(handle_, "LibExit");
}

PluginLoader::~PluginLoader()
{
    if (handle_)
        dlclose(handle_);
}

void PluginLoader::dbSync(db::Connection &connection) { dbSync_(0, &connection, 0); }

void PluginLoader::openInventoryWindow(bool modal) { exInventario_(0, modal ? 1 : 0); }

void PluginLoader::libExit() { libExit_(); }

QString PluginLoader::defaultPath()
{
    // Beside the program in the build folder; in lib/korva beside its bin folder where it is installed.
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString built = programs.filePath(QStringLiteral("libkorva_inventario.so"));
    if (QFileInfo::exists(built))
        return built;
    // Returned without an existence check; a missing file shows up when the constructor loads it.
    return QDir::cleanPath(programs.filePath(QStringLiteral("../lib/korva/libkorva_inventario.so")));
}

} // namespace korvahost

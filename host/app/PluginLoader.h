#pragma once

#include <QString>
#include <cstdint>

namespace db {
class Connection;
}

namespace korvahost {

// The plug-in's three exports, resolved after dlopen.
class PluginLoader {
public:
    explicit PluginLoader(const QString &path);
    ~PluginLoader();
    PluginLoader(const PluginLoader &) = delete;
    PluginLoader &operator=(const PluginLoader &) = delete;

    void dbSync(db::Connection &connection);
    void openInventoryWindow(bool modal);
    void libExit();

    // Default location: beside the host executable.
    static QString defaultPath();

private:
    void *handle_ = nullptr;
    void (*dbSync_)(std::intptr_t, db::Connection *, std::intptr_t) = nullptr;
    void (*exInventario_)(std::intptr_t, std::uint8_t) = nullptr;
    void (*libExit_)() = nullptr;
};

} // namespace korvahost

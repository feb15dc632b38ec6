// The three functions the host calls, and the load-time creation of the library's objects.

#include "LibraryApplication.h"

#include <cstdint>

#define KORVA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Runs when the host loads the library: creates the search dialogs, the error window and the session
// module, in that order. Nothing here touches the database.
__attribute__((constructor)) void loadLibrary()
{
    library::LibraryApplication::instance().load();
}

} // namespace

// Adopts the host's connection and session parameters. Errors are raised to the host.
KORVA_EXPORT void DBSync(std::intptr_t, db::Connection *handle, std::intptr_t)
{
    library::LibraryApplication::instance().synchronise(handle);
}

// Opens the inventory list, waiting for it when modal is not zero.
KORVA_EXPORT void Ex_F_Inventario(std::intptr_t, std::uint8_t modal)
{
    library::LibraryApplication::instance().openInventoryWindow(modal != 0);
}

// Releases the load-time objects before the host unloads the library.
KORVA_EXPORT void LibExit()
{
    library::LibraryApplication::instance().release();
}

/*
 * Catches what an event handler throws and passes its message to one replaceable handler, or to an
 * error box while none is installed.
 */
#include "ErrorGuard.h"

#include "MessageService.h"
#include "db/DbError.h"

namespace ui {

namespace {
UnhandledErrorHandler &installedHandler()
{
    // Created on first use, so a handler can be installed even during static initialisation.
    static UnhandledErrorHandler handler;
    return handler;
}
} // namespace

void setUnhandledErrorHandler(UnhandledErrorHandler handler) { installedHandler() = std::move(handler); }

void reportUnhandledError(const QString &message)
{
    if (installedHandler())
        installedHandler()(message);
    else
        showError(message);
}

void guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const db::Abort &) {
    } catch (const db::DbError &error) {
        reportUnhandledError(error.message());
    } catch (const std::exception &error) {
        reportUnhandledError(QString::fromUtf8(error.what()));
    }
}

} // namespace ui

#pragma once

#include <QString>
#include <functional>

namespace ui {

// What happens to an exception that no handler of the library caught. Until the host synchronises the
// library, the raw message is shown in a plain error box.
using UnhandledErrorHandler = std::function<void(const QString &message)>;
void setUnhandledErrorHandler(UnhandledErrorHandler handler);

// Every event handler of the library's windows runs through here, because Qt does not let an exception
// cross its event loop: db::Abort ends the action silently, anything else reaches the installed handler.
void guarded(const std::function<void()> &handler);

// Routes one exception message to the installed handler.
void reportUnhandledError(const QString &message);

} // namespace ui

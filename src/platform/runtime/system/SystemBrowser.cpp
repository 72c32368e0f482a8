#include "platform/runtime/system/SystemBrowser.h"

#include <gio/gio.h>

#include "platform/core/Trace.h"

namespace fennimar {

// GIO starts the registered program itself, with the address as one argument, and does not wait for it.
void SystemBrowser::show(const std::string& address) {
    g_autoptr(GError) error = nullptr;
    if (!g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error)) {
        trace("SystemBrowser: {}", error->message);
    }
}

} // namespace fennimar

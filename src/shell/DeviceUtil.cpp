/*
 * Works out the platform once from the runtime's version text in lower case; "ios" is tried before
 * "and", and anything else counts as desktop.
 */
#include "shell/DeviceUtil.h"

#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

namespace fennimar {

void DeviceUtil::init() {
    if (!_platform.empty()) return;
    const std::string version = toLower(runtime().versionText());
    if (contains(version, "ios")) {
        _platform = PLATFORM_IOS;
    } else if (contains(version, "and")) {
        _platform = PLATFORM_ANDROID;
    } else {
        _platform = PLATFORM_DESKTOP;
    }
}

} // namespace fennimar

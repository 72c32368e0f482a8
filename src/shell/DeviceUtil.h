#pragma once

#include <string>

#include "platform/core/Instances.h"

namespace fennimar {

/// Tells which platform the application runs on.
class DeviceUtil : public Single<DeviceUtil> {
public:
    static constexpr const char* PLATFORM_IOS = "platform_iOS";
    static constexpr const char* PLATFORM_ANDROID = "platform_Android";
    static constexpr const char* PLATFORM_DESKTOP = "platform_Desktop";

    /// Only the first call does anything.
    void init();

    /// Empty until `init`.
    const std::string& platform() const { return _platform; }
    bool isIOS() const { return _platform == PLATFORM_IOS; }
    bool isAndroid() const { return _platform == PLATFORM_ANDROID; }
    bool isDesktop() const { return _platform == PLATFORM_DESKTOP; }

private:
    std::string _platform;
};

} // namespace fennimar

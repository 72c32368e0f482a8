#pragma once

#include <string>
#include <vector>

#include "platform/runtime/DeviceProfile.h"

namespace fennimar {

/// What the application has done outside its screen.
struct Recording {
    /// Those that could be heard, by their file's bare name: "beep".
    std::vector<std::string> sounds;
    /// In seconds.
    std::vector<double> vibrations;
    std::vector<std::string> openedAddresses;

    /// Hands in a runtime, a loudspeaker and a browser that write here. Phones and tablets can vibrate.
    void makeServices(const DeviceProfile& device);
};

} // namespace fennimar

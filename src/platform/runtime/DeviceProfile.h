#pragma once

namespace fennimar {

enum class Platform { DESKTOP, ANDROID, IOS };

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// The device that the application believes it runs on. It does not change during a run.
struct DeviceProfile {
    Platform platform = Platform::DESKTOP;
    /// The full screen, in device pixels.
    int screenWidth = 1366;
    int screenHeight = 768;
    double dpi = 96;

    /// A phone or a tablet: it has an on-screen keyboard and is put in the background.
    bool isHandheld() const { return platform != Platform::DESKTOP; }
};

} // namespace fennimar

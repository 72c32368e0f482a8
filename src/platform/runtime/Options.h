#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/runtime/DeviceProfile.h"

namespace fennimar {

/// What the command line asks of the client.
struct Options {
    /// The deployment's settings file.
    std::filesystem::path config;
    /// Where the settings stores and the private files are kept.
    std::filesystem::path settingsFolder;
    std::filesystem::path filesFolder;
    /// Nothing for the full screen.
    std::optional<PixelSize> window;
    /// Nothing for the screen's own.
    std::optional<double> dpi;
    Platform platform = Platform::DESKTOP;
    std::string link;

    /// Nothing when help or the version was asked for, and has been printed. Throws `std::runtime_error` with one line
    /// for the user.
    static std::optional<Options> parse(int count, const char* const* arguments, const std::string& description);
};

} // namespace fennimar

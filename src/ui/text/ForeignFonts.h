#pragma once

#include <span>
#include <string_view>

#include "platform/devicetext/DeviceTextLayout.h"

namespace fennimar {

/// A device font and the characters that should be set in it, both ends included.
struct DeviceFont {
    std::string_view name;
    char32_t minCharCode;
    char32_t maxCharCode;
};

/// Those fonts for scripts of their own that this device has.
std::vector<DeviceFont> installedForeignFonts();

/// Lays a text out with the characters of each of `fonts` in that font. They keep the colour and weight that they have,
/// and do not make their line any taller.
DeviceTextLayout layOutWithForeignFonts(StyledText text, std::span<const DeviceFont> fonts,
                                        const DeviceTextFormat& format, double scale, TextBox box);

} // namespace fennimar

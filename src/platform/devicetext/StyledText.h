#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace fennimar {

/// What a stretch of text changes about its format. Whatever is left empty stays as it is.
struct TextStyle {
    std::optional<Rgb> color{};
    bool bold = false;
    bool underline = false;
    std::string font{};
    std::optional<double> lineHeight{};
    std::string link{};

    bool operator==(const TextStyle&) const = default;
};

/// A style for the bytes from `begin` up to, but not including, `end`.
struct TextRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    TextStyle style{};

    bool operator==(const TextRun&) const = default;
};

/// A text as it is shown, with formats by range. Where runs overlap, the later one wins.
struct StyledText {
    std::string text{};
    std::vector<TextRun> runs{};

    /// The address of the link that holds the byte at `index`, or the empty text.
    std::string linkAt(std::size_t index) const {
        for (const TextRun& run : runs) {
            if (run.begin <= index && index < run.end && !run.style.link.empty()) return run.style.link;
        }
        return {};
    }

    bool operator==(const StyledText&) const = default;
};

} // namespace fennimar

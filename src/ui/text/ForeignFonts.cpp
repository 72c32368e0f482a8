#include "ui/text/ForeignFonts.h"

#include <algorithm>
#include <array>

#include "platform/core/Text.h"
#include "platform/devicetext/DeviceFonts.h"

namespace fennimar {
namespace {

constexpr std::array FOREIGN_FONTS{DeviceFont{"Khmer Sangam MN", 0x1780, 0x17FF}};
/// A font whose first line is not brought back in these keeps a little of its height.
constexpr int SHORTENING_ROUNDS = 4;

/// Appends one run for each unbroken stretch of a font's characters.
void addForeignRuns(StyledText& text, const DeviceFont& font) {
    bool inRun = false;
    for (std::string_view rest = text.text; !rest.empty();) {
        const std::size_t begin = text.text.size() - rest.size();
        const char32_t character = takeCharacter(rest);
        const bool covered = font.minCharCode <= character && character <= font.maxCharCode;
        if (covered && !inRun) text.runs.push_back({.begin = begin, .style = {.font = std::string(font.name)}});
        if (covered) text.runs.back().end = text.text.size() - rest.size();
        inRun = covered;
    }
}

} // namespace

std::vector<DeviceFont> installedForeignFonts() {
    std::vector<DeviceFont> fonts;
    std::ranges::copy_if(FOREIGN_FONTS, std::back_inserter(fonts),
                         [](const DeviceFont& font) { return std::ranges::count(installedFonts(), font.name) > 0; });
    return fonts;
}

DeviceTextLayout layOutWithForeignFonts(StyledText text, std::span<const DeviceFont> fonts,
                                        const DeviceTextFormat& format, double scale, TextBox box) {
    const std::size_t ownRuns = text.runs.size();
    for (const DeviceFont& font : fonts) addForeignRuns(text, font);
    DeviceTextLayout layout(text, format, scale, box);
    if (text.runs.size() == ownRuns) return layout;

    const double usualHeight = DeviceTextLayout({}, format, scale).firstLineHeight();
    double lineHeight = layout.firstLineHeight();
    double excess = lineHeight - usualHeight;
    // The runs take a negative leading of what they add to the first line. The shaper takes a run's line height off
    // evenly above and below it, so where the font reaches further to one side the first line is measured again, and
    // the runs' lines are shortened by twice what is left, until the first line is as tall as it is without them.
    for (int round = 0; round < SHORTENING_ROUNDS && excess > 0; ++round) {
        lineHeight = std::max(lineHeight - (round == 0 ? excess : 2 * excess), 0.0);
        for (TextRun& run : std::span(text.runs).subspan(ownRuns)) run.style.lineHeight = lineHeight;
        layout = DeviceTextLayout(text, format, scale, box);
        excess = layout.firstLineHeight() - usualHeight;
    }
    return layout;
}

} // namespace fennimar

/*
 * Turns the command line into `Options`. The window, dpi and platform are checked as they are
 * read, and the folders are filled in once parsing has succeeded, since their defaults depend on
 * `--home`. A bad value ends in a `std::runtime_error`; help and version print and give nothing.
 */
#include "platform/runtime/Options.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/runtime/Descriptor.h"

namespace fennimar {

namespace {

constexpr int SMALLEST_SIDE = 160;
constexpr int LARGEST_SIDE = 8192;
constexpr double LOWEST_DPI = 10;
constexpr double HIGHEST_DPI = 2000;

constexpr std::pair<std::string_view, Platform> PLATFORMS[] = {
    {"desktop", Platform::DESKTOP}, {"android", Platform::ANDROID}, {"ios", Platform::IOS}};

Platform parsePlatform(std::string_view text) {
    for (const auto& [name, platform] : PLATFORMS) {
        if (name == text) return platform;
    }
    throw std::runtime_error("--platform takes desktop, android or ios.");
}

PixelSize parseWindow(std::string_view text) {
    const auto sides = split(text, 'x');
    // Both comparisons are false for a NaN, so such a side is refused. The limits are inclusive:
    // 160x8192 passes, 159x600 does not.
    const auto isSide = [](const auto& side) {
        return toNumber(side) >= SMALLEST_SIDE && toNumber(side) <= LARGEST_SIDE;
    };
    if (sides.size() == 2 && std::ranges::all_of(sides, isSide)) return {toInteger(sides[0]), toInteger(sides[1])};
    throw std::runtime_error(
        fmt::format("--window takes a size such as 1366x768, each side from {} to {}.", SMALLEST_SIDE, LARGEST_SIDE));
}

double parseDpi(std::string_view text) {
    const double dpi = toNumber(text);
    if (dpi >= LOWEST_DPI && dpi <= HIGHEST_DPI) return dpi;
    throw std::runtime_error(fmt::format("--dpi takes a number from {} to {}.", LOWEST_DPI, HIGHEST_DPI));
}

/// The application's folder in one of the XDG base folders.
std::filesystem::path userFolder(const char* variable, const char* belowHome) {
    const char* base = std::getenv(variable);
    // An unset, empty or relative base is passed over for the one below HOME: with
    // HOME=/home/player and no XDG_CONFIG_HOME, the settings go to /home/player/.config/fennimar.
    if (base && *base == '/') return std::filesystem::path(base) / descriptor::SHORT_NAME;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / belowHome / descriptor::SHORT_NAME;
    throw std::runtime_error("HOME is not set; name a folder for the player's files with --home DIR.");
}

} // namespace

std::optional<Options> Options::parse(int count, const char* const* arguments, const std::string& description) {
    Options options;
    // Kept apart from `options` because it decides two folders after parsing. Both are captured by
    // reference below, so they must stay alive until `line.parse` returns.
    std::string home;
    CLI::App line(description);
    const auto option = [&](const char* name, const char* value, const char* help,
                            const std::function<void(const std::string&)>& take) {
        line.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    option("--config", "FILE", "The deployment's settings (default: deployment.json beside the player's settings)",
           [&](const auto& text) { options.config = text; });
    option("--home", "DIR", "Where the player's settings and files are kept (default: the XDG folders)",
           [&](const auto& text) { home = text; });
    option("--window", "WxH", "Play in a window of this size, not on the full screen",
           [&](const auto& text) { options.window = parseWindow(text); });
    option("--dpi", "N", "The screen's dots per inch", [&](const auto& text) { options.dpi = parseDpi(text); });
    option("--platform", "desktop|android|ios", "Behave as that device, with the sandbox social network and store",
           [&](const auto& text) { options.platform = parsePlatform(text); });
    line.add_option("LINK", options.link, "A launch link");
    line.set_version_flag("--version", fmt::format("{} {}", descriptor::SHORT_NAME, FENNIMAR_VERSION));

    // Help and version are kinds of `CLI::ParseError`, so they must be caught before it, or they
    // would be reported as errors. The plain `std::runtime_error` that a value parser throws is
    // not one, so it passes these handlers and reaches the caller with its own text.
    try {
        line.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", line.help());
        return std::nullopt;
    } catch (const CLI::CallForVersion& version) {
        fmt::print("{}\n", version.what());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{}; run with --help to see the options.", error.what()));
    }

    // Looked up only after parsing, so `--help` works without HOME, and `--home` makes both
    // folders the same without reading the environment.
    options.settingsFolder = home.empty() ? userFolder("XDG_CONFIG_HOME", ".config") : std::filesystem::path(home);
    options.filesFolder = home.empty() ? userFolder("XDG_DATA_HOME", ".local/share") : std::filesystem::path(home);
    // Needs the settings folder from above: `--home /tmp/p` alone gives /tmp/p/deployment.json.
    if (options.config.empty()) options.config = options.settingsFolder / "deployment.json";
    return options;
}

} // namespace fennimar

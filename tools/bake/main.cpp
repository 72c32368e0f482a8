/*
 * Reads the options, then turns the art folder into assets, contact sheets or both. The pictures
 * are read once and serve both outputs, and one cache is shared by the pictures, the fonts and the
 * sheets. Exceptions from any step reach the handler of `main`, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "style/Resource.h"
#include "tools/bake/ArtFolder.h"
#include "tools/bake/Cache.h"
#include "tools/bake/ContactSheets.h"
#include "tools/bake/Fonts.h"
#include "tools/bake/Output.h"
#include "tools/bake/Pictures.h"
#include "tools/bake/Sounds.h"

namespace fennimar::bake {
namespace {

struct Options {
    std::string art = "art";
    std::string assets;
    std::string sheets;
    std::string cache = Cache::usualFolder();
};

void bake(const Options& options) {
    const Cache cache(options.cache);
    const auto pictures = readArtFolder(options.art);
    if (!options.assets.empty()) {
        // Comes before `Output` is made, so an exception from this check leaves the assets folder
        // untouched by this function.
        checkCatalogue(pictures, Resource::pictures());
        Output output(options.assets);
        bakePictures(pictures, cache, output);
        bakeFonts(cache, output);
        bakeSounds(output);
        // Has to follow all three bakings, which write through the same `Output`; if one of them
        // throws, this step is skipped.
        output.removeLeftovers();
    }
    if (!options.sheets.empty()) writeContactSheets(pictures, cache, options.sheets);
    // Last, after both users of the cache have run.
    cache.prune();
}

} // namespace
} // namespace fennimar::bake

int main(int argc, char** argv) try {
    fennimar::bake::Options options;
    CLI::App app("Bakes the pictures, fonts and sounds of Fennimar Zavez.");
    app.add_option("--art", options.art, "The folder of SVG sources")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    app.add_option("--cache", options.cache, "Where drawn pictures are kept between runs")->capture_default_str();
    // At least one of the two folders must be given, and both may be. `bake` takes an empty string
    // to mean that the output is not wanted.
    auto* outputs = app.add_option_group("outputs")->require_option();
    outputs->add_option("--assets", options.assets, "Write the assets to this folder");
    outputs->add_option("--sheets", options.sheets, "Write contact sheets to this folder");
    // Returns from `main` by itself when the arguments are wrong or help is asked for.
    CLI11_PARSE(app, argc, argv);
    fennimar::bake::bake(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}

/*
 * Draws PNG pages that show the pictures of each sheet side by side with their names and sizes.
 * Pictures are grouped by sheet, and each group becomes a job that packs its cells into pages. A
 * page is itself an SVG text that links to the cached PNG files and is rasterised at scale 1.
 */
#include "tools/bake/ContactSheets.h"

#include <algorithm>
#include <map>

#include <glib.h>

#include "tools/bake/Cache.h"
#include "tools/bake/Packer.h"
#include "tools/bake/Rasteriser.h"
#include "tools/bake/Support.h"

namespace fennimar::bake {
namespace {

namespace fs = std::filesystem;

constexpr int MARGIN = 6;
// The two caption lines stand 12 and 24 below the picture, so both fit into this height.
constexpr int CAPTION_HEIGHT = 28;
constexpr int NARROWEST_CELL = 128;
constexpr int LONGEST_SIDE = 1200;

/// The largest scale at which the picture leaves room for others.
int scaleOf(const Picture& picture) {
    if (picture.atlas.empty() && picture.name.find('{') == std::string::npos) return 1;
    // The scale goes from 4 to 2 to 1: a side of 500 would be 2000 at 4, but fits as 1000 at 2. At
    // 1 a picture may exceed the limit.
    int scale = 4;
    while (scale > 1 && std::max(picture.size.width, picture.size.height) * scale > LONGEST_SIDE) scale /= 2;
    return scale;
}

std::string cell(const Picture& picture, Point corner, const Cache& cache) {
    const auto [width, height] = picture.sizeAt(scaleOf(picture));
    // The name goes into SVG text, where a bare "&" or "<" would break the page.
    const auto name = own(g_markup_escape_text(fs::path(picture.name).filename().c_str(), -1), g_free);
    return fmt::format(R"svg(<g transform="translate({} {})"><image width="{}" height="{}" href="{}"/>)svg"
                       R"(<text y="{}">{}</text><text y="{}" opacity=".6">{} × {}</text></g>)",
                       corner.x, corner.y, width, height, fs::absolute(cache.file(picture, scaleOf(picture))).string(),
                       height + 12, name.get(), height + 24, picture.size.width, picture.size.height);
}

void writeSheet(const std::vector<const Picture*>& pictures, const Cache& cache, const fs::path& name) {
    std::vector<Size> cells;
    for (const Picture* picture : pictures) {
        const auto [width, height] = picture->sizeAt(scaleOf(*picture));
        // Small pictures get a wider cell for their caption: 32 by 32 at scale 4 takes 128 by 156.
        cells.push_back({std::max(width, NARROWEST_CELL), height + CAPTION_HEIGHT});
    }
    int number = 0;
    for (const auto& page : pack(cells, MARGIN)) {
        Picture sheet;
        sheet.name = fmt::format("{}-{}.png", name.string(), ++number);
        sheet.size = page.size;
        sheet.svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-size="10" font-family="DejaVu Sans" )"
            R"(fill="white"><rect width="100%" height="100%" fill="#2c3444"/>)",
            page.size.width, page.size.height);
        // A slot's `box` is the index of its cell, so `cells` must keep the order of `pictures`.
        for (const auto& [box, corner] : page.slots) sheet.svg += cell(*pictures[box], corner, cache);
        sheet.svg += "</svg>";
        rasterise(sheet, 1).save(sheet.name);
    }
}

} // namespace

void writeContactSheets(const std::vector<Picture>& pictures, const Cache& cache, const fs::path& folder) {
    std::map<std::string, std::vector<const Picture*>> sheets;
    for (const auto& picture : pictures) sheets[picture.sheet].push_back(&picture);
    std::vector<Job> jobs;
    for (const auto& sheet : sheets) {
        fs::create_directories((folder / sheet.first).parent_path());
        // The job refers to the map's entry and not to a copy, so `sheets` must stay unchanged
        // until all jobs are done.
        jobs.emplace_back([&] { writeSheet(sheet.second, cache, folder / sheet.first); });
    }
    runInParallel(jobs);
}

} // namespace fennimar::bake

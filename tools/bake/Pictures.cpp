/*
 * Turns pictures into atlas pages with JSON descriptors, or into files of their own, at three
 * scales. The layout needs only the pictures' sizes, so all jobs are prepared before anything is
 * drawn. The drawing jobs then ask the cache for each picture, and after them the assembling jobs
 * paste the cached files onto pages. Jobs hold references to the pictures, the atlases, the cache
 * and the output, which must stay in place until both runs are over. A separate check compares the
 * atlas pictures with a list of expected names.
 */
#include "tools/bake/Pictures.h"

#include <array>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/display/Polygon.h"
#include "tools/bake/Cache.h"
#include "tools/bake/Output.h"
#include "tools/bake/Packer.h"
#include "tools/bake/Support.h"

namespace fennimar::bake {
namespace {

namespace fs = std::filesystem;

using Members = std::vector<const Picture*>;

constexpr std::array SCALES{4, 2, 1};
// Serves both as the packer's margin and as the width passed to `paste`, so what is pasted around
// one picture stays clear of its neighbours.
constexpr int EXTRUSION = 2;
constexpr std::string_view SCALE_MARK = "{scale}";

/// The outline of what shows of a picture at that corner of its page, in the page's pixels, corner by corner.
std::optional<std::vector<double>> outlineOnPage(const Bitmap& picture, Point corner) {
    // The outline is asked for in page coordinates, so the test takes the corner off again to find
    // the picture's own pixel.
    const auto [width, height] = picture.size();
    const auto outline = outlineOf({1.0 * corner.x, 1.0 * corner.y, 1.0 * width, 1.0 * height},
                                   [&](int x, int y) { return picture.at(x - corner.x, y - corner.y).alpha != 0; });
    if (!outline) return std::nullopt;
    std::vector<double> numbers;
    for (const auto& point : *outline) numbers.insert(numbers.end(), {point.x, point.y});
    return numbers;
}

void bakePage(const fs::path& name, const Page& page, const Members& members, int scale, const Cache& cache,
              Output& output) {
    const fs::path image = name.string() + ".png";
    nlohmann::json descriptor{{"image", image.filename()}};
    std::vector<fs::path> files;
    // Lists each picture's file name and corner, and stands for the page in the cache: a picture
    // that moves or gets another file changes the text.
    std::string recipe;
    for (const auto& [box, corner] : page.slots) {
        const auto [width, height] = members[box]->sizeAt(scale);
        auto& entry = descriptor["pictures"][members[box]->name] = {
            {"x", corner.x}, {"y", corner.y}, {"width", width}, {"height", height}};
        files.push_back(cache.file(*members[box], scale));
        if (members[box]->turns) {
            if (const auto outline = outlineOnPage(Bitmap::load(files.back()), corner)) entry["outline"] = *outline;
        }
        recipe += fmt::format("{} {} {}\n", files.back().filename().string(), corner.x, corner.y);
    }
    output.copy(image, cache.file(recipe, [&] {
        Bitmap bitmap(page.size);
        // `files` was filled in the order of the slots, so one index serves both.
        for (std::size_t i = 0; i < files.size(); ++i)
            bitmap.paste(Bitmap::load(files[i]), page.slots[i].corner, EXTRUSION);
        return bitmap;
    }));
    output.write(name.string() + ".json", descriptor.dump());
}

std::vector<Page> layOut(const Members& members, int scale) {
    std::vector<Size> boxes;
    for (const Picture* picture : members) {
        const Size box = boxes.emplace_back(picture->sizeAt(scale));
        // Checked here so that the error can name the picture. At 4x a side of 511 units makes
        // 2044 pixels and just fits with its margins; 512 does not.
        if (std::max(box.width, box.height) + 2 * EXTRUSION > LARGEST_PAGE)
            fail("{}: it is too large for an atlas at {}x", picture->name, scale);
    }
    return pack(boxes, EXTRUSION);
}

// A name with the mark gives one file per scale, so "a{scale}" becomes "a4.png", "a2.png" and
// "a1.png". A name without it is written at 1x alone, as the three scales would share one file.
void addFileJobs(const Picture& picture, const Cache& cache, Output& output, std::vector<Job>& jobs) {
    const auto mark = picture.name.find(SCALE_MARK);
    for (const int scale : SCALES) {
        std::string name = picture.name + ".png";
        if (mark != std::string::npos)
            name.replace(mark, SCALE_MARK.size(), std::to_string(scale));
        else if (scale != 1)
            continue;
        jobs.emplace_back([&, name, scale] { output.copy(name, cache.file(picture, scale)); });
    }
}

} // namespace

void bakePictures(const std::vector<Picture>& pictures, const Cache& cache, Output& output) {
    std::map<std::string, Members> atlases;
    std::vector<Job> drawing;
    for (const auto& picture : pictures) {
        if (picture.atlas.empty()) {
            addFileJobs(picture, cache, output, drawing);
            continue;
        }
        // Points into the caller's vector, which must not grow or move while the jobs are pending.
        atlases[picture.atlas].push_back(&picture);
        for (const int scale : SCALES) drawing.emplace_back([&, scale] { cache.file(picture, scale); });
    }

    std::vector<Job> assembling;
    for (const int scale : SCALES) {
        for (const auto& atlas : atlases) {
            int number = 0;
            for (auto& page : layOut(atlas.second, scale)) {
                // Pages count from 1 within each atlas and scale, as in "gfx/2x/main/common-1".
                const fs::path name = fmt::format("gfx/{}x/{}-{}", scale, atlas.first, ++number);
                // The page is moved into the job because the vector it comes from ends with the
                // loop; the atlas stays in the map.
                assembling.emplace_back([&, name, scale, page = std::move(page)] {
                    bakePage(name, page, atlas.second, scale, cache, output);
                });
            }
        }
    }
    // Must finish first: pages are assembled from the drawn files, and a failed drawing throws
    // here before any page is begun.
    runInParallel(drawing);
    runInParallel(assembling);
}

void checkCatalogue(const std::vector<Picture>& pictures, const std::vector<std::string>& catalogue) {
    std::set<std::string> missing(catalogue.begin(), catalogue.end());
    std::string faults;
    // Each match is struck off, so what remains was never drawn. A second picture of the same name
    // finds nothing to strike off and is reported too.
    for (const auto& picture : pictures)
        if (!picture.atlas.empty() && missing.erase(picture.name) == 0)
            faults += "\n  not in the catalogue: " + picture.name;
    for (const auto& name : missing) faults += "\n  not drawn: " + name;
    if (!faults.empty()) fail("the pictures and their catalogue differ:{}", faults);
}

} // namespace fennimar::bake

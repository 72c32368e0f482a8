/*
 * Reads JSON descriptors from queued folders, has their images decoded, and registers what each
 * image holds. Enqueuing only collects descriptors; loading hands each image to the decoder with a
 * callback, which makes one texture page and cuts it into either font glyphs or named pictures.
 * Those share the page, and their pixel measures are divided by the store's scale. Pictures can be
 * looked up by name only after their callback has run, so callers should wait for progress to
 * reach 1.
 */
#include "platform/display/AssetStore.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Missing.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Polygon.h"
#include "platform/display/TexturePage.h"
#include "platform/motion/Clock.h"

namespace fennimar {

namespace {

/// Not nothing, so that layout can still divide by it.
constexpr Size BLANK_SIZE{16, 16};

[[noreturn]] void failOn(const std::filesystem::path& path) {
    throw std::runtime_error(
        fmt::format("The assets at {} are missing or damaged: build or install the game again.", path.string()));
}

Rect pixelsOf(const Json& entry) {
    return {entry["x"].number(), entry["y"].number(), entry["width"].number(), entry["height"].number()};
}

/// Read from the corners' coordinates, in turn across and down.
Polygon outlineOf(const Json& corners) {
    const std::vector<Json>& numbers = corners.items();
    Polygon outline;
    // Takes the numbers in pairs; an odd one at the end is ignored.
    for (std::size_t index = 0; index + 1 < numbers.size(); index += 2)
        outline.push_back({numbers[index].number(), numbers[index + 1].number()});
    return outline;
}

char32_t characterOf(const Json& code) {
    return static_cast<char32_t>(code.integer());
}

Ref<BitmapFont> readFont(const Json& descriptor, const std::shared_ptr<TexturePage>& page, double scale) {
    // Descriptors measure in pixels and the layout in units: at scale 2, a line height of 48
    // becomes 24. The glyph's texture gets its rectangle in pixels and the scale beside it, so
    // that one must not be converted here.
    const auto units = [scale](const Json& pixels) { return pixels.number() / scale; };
    BitmapFont::Metrics metrics{units(descriptor["size"]), units(descriptor["lineHeight"])};
    if (descriptor.has("base")) metrics.baseline = units(descriptor["base"]);

    auto font = make<BitmapFont>(descriptor["font"].text(), metrics);
    for (const Json& glyph : descriptor["glyphs"].items()) {
        font->addGlyph({characterOf(glyph["id"]), units(glyph["width"]), units(glyph["height"]),
                        units(glyph["xOffset"]), units(glyph["yOffset"]), units(glyph["xAdvance"]),
                        make<Texture>(page, pixelsOf(glyph), scale)});
    }
    for (const Json& pair : descriptor["kernings"].items()) {
        font->addKerning(characterOf(pair["first"]), characterOf(pair["second"]), units(pair["amount"]));
    }
    return font;
}

} // namespace

AssetStore::AssetStore(std::filesystem::path root, double scale) : _root(std::move(root)), _scale(scale) {}

void AssetStore::enqueue(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> descriptors;
    std::error_code unreadable;
    // With the error code, a folder that cannot be opened gives an empty loop instead of a file
    // system exception, and the check below then reports it like a folder without descriptors.
    for (const auto& entry : std::filesystem::directory_iterator(_root / folder, unreadable)) {
        if (entry.path().extension() == ".json") descriptors.push_back(entry.path());
    }
    if (descriptors.empty()) failOn(_root / folder);
    // Directories are listed in no fixed order, so sorting makes the queue the same on every run.
    std::ranges::sort(descriptors);
    // The mipmap setting is copied now, so changing it later leaves these entries alone.
    for (auto& descriptor : descriptors) _queue.push_back({std::move(descriptor), _useMipMaps});
}

void AssetStore::loadQueue(Callback<double> onProgress) {
    // Taking the queue out first leaves it empty for the next round, so nothing is loaded twice.
    const auto queue = std::exchange(_queue, {});
    // Nothing would ever call back for an empty queue, so the end is reported from the clock
    // instead, and not from within this call.
    if (queue.empty()) clock().after(0, guarded([onProgress] { onProgress(1); }));
    double done = 0;
    for (const Queued& asset : queue) {
        // The fraction is fixed by the asset's place in the queue: four assets report 0.25, 0.5,
        // 0.75 and 1. The last is a number divided by itself and so exactly 1.
        load(asset, [onProgress, fraction = ++done / static_cast<double>(queue.size())] { onProgress(fraction); });
    }
}

void AssetStore::load(const Queued& asset, Callback<> onLoaded) {
    Json descriptor = Json::read(readFile(asset.descriptor).value_or(""));
    if (!descriptor.has("image")) failOn(asset.descriptor);
    // The image's path is relative to the folder of its descriptor.
    const auto image = asset.descriptor.parent_path() / descriptor["image"].text();
    const auto mipMaps = asset.useMipMaps ? MipMaps::ON : MipMaps::OFF;

    // Captures copies and not the queued asset, which belongs to a list local to loadQueue and may
    // be gone when the picture is decoded.
    auto add = [=, this, descriptor = std::move(descriptor)](std::optional<Bitmap>& pixels) {
        if (!pixels) failOn(image);
        // A font's glyphs are white, so their alpha is all that they need.
        const bool isFont = descriptor.has("font");
        const auto page =
            std::make_shared<TexturePage>(std::move(*pixels), mipMaps, isFont ? Channels::ALPHA : Channels::COLOUR);
        if (isFont) {
            BitmapFont::add(readFont(descriptor, page, _scale));
        } else {
            addAtlas(descriptor, page);
        }
        // Comes last, so that whoever hears of the progress can already use this asset.
        onLoaded();
    };
    PictureDecoder::Instance().decodeFile(image, guarded(std::move(add)));
}

void AssetStore::addAtlas(const Json& descriptor, const std::shared_ptr<TexturePage>& page) {
    for (const auto& [name, picture] : descriptor["pictures"].members()) {
        // A picture that turns comes with the outline of what shows of it, over which alone it is drawn.
        if (picture.has("outline")) page->addOutline(pixelsOf(picture), outlineOf(picture["outline"]));
        // A name that an earlier atlas also used now leads to this picture.
        _textures[name] = make<Texture>(page, pixelsOf(picture), _scale, name);
    }
}

Ref<Texture> AssetStore::getTexture(std::string_view name) const {
    if (const auto found = _textures.find(name); found != _textures.end()) return found->second;
    reportMissing("picture", name);
    // The blank is not stored, so hasTexture stays false for the name and each further request
    // reports it again.
    return make<Texture>(BLANK_SIZE, std::string(name));
}

} // namespace fennimar

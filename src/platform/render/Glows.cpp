#include "platform/render/Glows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "platform/core/Numbers.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TexturePage.h"
#include "platform/render/Gpu.h"
#include "platform/render/ScenePainter.h"

namespace fennimar {

namespace {

constexpr double LARGEST_SIDE = 2048;
/// How far a blur reaches, in standard deviations.
constexpr double REACH = 3;
/// The units by which letters may stand out of their label's bounds.
constexpr double OVERHANG = 2;
/// A page holds the glowing ranks of the leaderboard, about a dozen labels.
constexpr double SHEET_SIDE = 256;
constexpr int WARMING_SIDE = 8;

Rect fractionOf(const Rect& pixels, Size page) {
    return {pixels.x / page.width, pixels.y / page.height, pixels.width / page.width, pixels.height / page.height};
}

int powerOfTwoAbove(double length) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::ceil(length))));
}

Material blurFrom(TexturePage& source, const Blur& blur) {
    return {.page = &source, .effects = std::make_shared<Effects>(Effects{.blur = blur})};
}

void blurInto(TexturePage& target, TexturePage& source, const Blur& blur, Gpu& gpu) {
    DrawList list(target.size());
    list.add(blurFrom(source, blur), wholePageQuad(target.size()), Rect::ofSize(target.size()), false);
    gpu.drawInto(target, list);
}

} // namespace

Glows::Glows(Gpu& gpu) : _gpu(gpu), _pages(SHEET_SIDE, 0) {}

void Glows::warmUp() {
    TexturePage silhouette(Bitmap(WARMING_SIDE, WARMING_SIDE));
    TexturePage blurred(Bitmap(WARMING_SIDE, WARMING_SIDE));
    blurInto(blurred, silhouette, {.deviation = {1.0 / WARMING_SIDE, 0}}, _gpu);
}

void Glows::beginFrame(double scale) {
    _scale = scale;
    _pages.beginFrame();
}

std::optional<Patch> Glows::of(DisplayObject& object, const GlowFilter& filter) {
    const Rect bounds = object.localBounds();
    if (bounds.isEmpty() || !(filter.quality > 0)) return std::nullopt;
    const SharedPages::Key key{object.revision(), bounds, {_scale, _scale}};
    SharedPages::Picture* glow = _pages.current(object, key);
    if (!glow) glow = &render(object, filter, key);
    return Patch{glow->area, glow->sheet ? glow->sheet->page.get() : glow->page.get(), glow->partOfPage(),
                 filter.colour};
}

SharedPages::Picture& Glows::render(DisplayObject& object, const GlowFilter& filter, const SharedPages::Key& key) {
    const Rect& bounds = key.bounds;
    Rect area = bounds.inset(-(REACH * std::abs(filter.blur) + OVERHANG));
    const double scale = std::min(_scale * filter.quality, LARGEST_SIDE / std::max(area.width, area.height));
    // On whole pixels, so that the silhouette is snapped as the object itself is.
    area.x = std::floor(area.x * scale) / scale;
    area.y = std::floor(area.y * scale) / scale;
    const Size pixels{std::ceil(area.width * scale), std::ceil(area.height * scale)};
    area.width = pixels.width / scale;
    area.height = pixels.height / scale;

    // Its blur reads that far beyond it, and finds only what is clear of its own place.
    const double deviation = filter.blur * scale;
    const double reach = std::ceil(REACH * std::abs(deviation)) + 1;
    // A glow within a glow is drawn before the silhouette that shows it, so it cannot wait for the sheet's passes.
    SharedPages::Picture& glow = _pages.renew(
        object, key,
        _painting ? std::nullopt : std::optional<Size>({pixels.width + 2 * reach, pixels.height + 2 * reach}));
    glow.area = area;
    const Rect& slot = glow.slot;
    const Rect place =
        glow.sheet ? Rect{slot.x + reach, slot.y + reach, pixels.width, pixels.height} : Rect::ofSize(pixels);
    glow.place = place;

    Scene shown(glow.sheet ? glow.sheet->page->size() : pixels);
    const Matrix toPage{scale, 0, 0, scale, place.x - area.x * scale, place.y - area.y * scale};
    const bool wasPainting = std::exchange(_painting, true);
    ScenePainter(shown, *this).paint(object, toPage, place);
    _painting = wasPainting;

    if (glow.sheet) {
        _blurrings[glow.sheet].push_back({place, reach, deviation, filter.alpha});
        _pages.drawOnSheet(glow, std::move(shown));
        return glow;
    }
    DrawList silhouette(pixels);
    shown.drawInto(silhouette);
    const Bitmap blank(toInteger(pixels.width), toInteger(pixels.height));
    glow.page = std::make_shared<TexturePage>(blank);
    TexturePage halfBlurred(blank);
    _gpu.drawInto(*glow.page, silhouette);
    blurInto(halfBlurred, *glow.page, {.deviation = {deviation / pixels.width, 0}}, _gpu);
    blurInto(*glow.page, halfBlurred, {.deviation = {0, deviation / pixels.height}, .strength = filter.alpha}, _gpu);
    return glow;
}

void Glows::drawChanged() {
    _pages.drawChanged(_gpu, [this](SharedPages::Sheet& sheet) { blur(sheet, _blurrings[&sheet]); });
    _blurrings.clear();
}

/// Across into a page of its own, over the rows that the blur down then reads, and down back onto the sheet.
void Glows::blur(SharedPages::Sheet& sheet, const std::vector<Blurring>& blurrings) {
    if (blurrings.empty()) return;
    const Size side = sheet.page->size();
    const auto rowsRead = [](const Blurring& blurring) { return blurring.place.inset(0, -blurring.reach); };
    Rect read = rowsRead(blurrings.front());
    for (const Blurring& blurring : blurrings) read = read.united(rowsRead(blurring));
    // Of sides that are powers of two, as the sheet's are, which spares the driver code of its own for the blur.
    TexturePage across(Bitmap(powerOfTwoAbove(read.width), powerOfTwoAbove(read.height)));
    const Size half = across.size();
    const Point corner{read.x, read.y};

    // Glows of one filter share their material, and so their draw call.
    std::shared_ptr<const Effects> effects;
    const auto materialFor = [&effects](TexturePage& source, const Blur& blur) {
        if (!effects || effects->blur->deviation != blur.deviation || effects->blur->strength != blur.strength)
            effects = std::make_shared<Effects>(Effects{.blur = blur});
        return Material{.page = &source, .effects = effects};
    };

    DrawList acrossList(half);
    for (const Blurring& blurring : blurrings) {
        const Rect rows = rowsRead(blurring);
        const Rect target = rows.movedBy({-corner.x, -corner.y});
        acrossList.add(materialFor(*sheet.page, {.deviation = {blurring.deviation / side.width, 0}}),
                       quadOver(target, fractionOf(rows, side)), target, false);
    }
    _gpu.drawInto(across, acrossList);

    std::vector<Rect> places;
    places.reserve(blurrings.size());
    for (const Blurring& blurring : blurrings) places.push_back(blurring.place);
    DrawList down(side, std::move(places));
    effects = nullptr;
    for (const Blurring& blurring : blurrings) {
        const Rect& place = blurring.place;
        const Blur blur{.deviation = {0, blurring.deviation / half.height}, .strength = blurring.strength};
        down.add(materialFor(across, blur), quadOver(place, fractionOf(place.movedBy({-corner.x, -corner.y}), half)),
                 place, false);
    }
    _gpu.drawInto(*sheet.page, down);
}

} // namespace fennimar

#include "platform/render/Glows.h"

#include <algorithm>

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
constexpr Rect WHOLE_PAGE{0, 0, 1, 1};

void blurInto(TexturePage& target, TexturePage& source, const Blur& blur, Gpu& gpu) {
    DrawList list(target.size());
    const Material material{.page = &source, .effects = std::make_shared<Effects>(Effects{.blur = blur})};
    list.add(material, wholePageQuad(target.size()), Rect::ofSize(target.size()), false);
    gpu.drawInto(target, list);
}

} // namespace

void Glows::beginFrame(double scale) {
    if (std::exchange(_scale, scale) != scale) _glows.clear();
    std::erase_if(_glows, [](const auto& entry) { return !entry.second.used; });
    for (auto& [object, glow] : _glows) glow.used = false;
}

std::optional<Patch> Glows::of(DisplayObject& object, const GlowFilter& filter) {
    const Rect bounds = object.localBounds();
    if (bounds.isEmpty() || !(filter.quality > 0)) return std::nullopt;
    Glow& glow = _glows[&object];
    if (!glow.object || glow.revision != object.revision() || glow.bounds != bounds) glow = render(object, filter);
    glow.used = true;
    return Patch{glow.area, glow.page.get(), WHOLE_PAGE, filter.colour};
}

Glows::Glow Glows::render(DisplayObject& object, const GlowFilter& filter) {
    const Rect bounds = object.localBounds();
    Rect area = bounds.inset(-(REACH * std::abs(filter.blur) + OVERHANG));
    const double scale = std::min(_scale * filter.quality, LARGEST_SIDE / std::max(area.width, area.height));
    // On whole pixels, so that the silhouette is snapped as the object itself is.
    area.x = std::floor(area.x * scale) / scale;
    area.y = std::floor(area.y * scale) / scale;
    const Bitmap blank(toInteger(std::ceil(area.width * scale)), toInteger(std::ceil(area.height * scale)));
    area.width = blank.width() / scale;
    area.height = blank.height() / scale;

    Scene shown(blank.size());
    const Matrix toPage{scale, 0, 0, scale, -area.x * scale, -area.y * scale};
    ScenePainter(shown, *this).paint(object, toPage, Rect::ofSize(blank.size()));
    DrawList silhouette(blank.size());
    shown.drawInto(silhouette);

    const auto page = std::make_shared<TexturePage>(blank);
    TexturePage halfBlurred(blank);
    _gpu.drawInto(*page, silhouette);
    blurInto(halfBlurred, *page, {.deviation = {filter.blur / area.width, 0}}, _gpu);
    blurInto(*page, halfBlurred, {.deviation = {0, filter.blur / area.height}, .strength = filter.alpha}, _gpu);
    return {&object, object.revision(), bounds, area, page};
}

} // namespace fennimar

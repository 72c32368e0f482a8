/*
 * Keeps a laid-out text with the area of it to show, and turns that area into textures at the
 * first paint after a change. Showing and clearing only set this state; painting rasterises when
 * there are no tiles, then draws them. An empty tile list therefore means "not rasterised yet", so
 * whatever changes the layout or the area must also empty the list.
 */
#include "platform/devicetext/DeviceTextPicture.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

namespace fennimar {
namespace {

/// In pixels: the longest side of a texture that every device takes.
constexpr double TILE_SIDE = 2048;

Rect onWholePixels(const Rect& area, double scale) {
    const double left = std::floor(area.x * scale);
    const double top = std::floor(area.y * scale);
    return {left / scale, top / scale, (std::ceil(area.right() * scale) - left) / scale,
            (std::ceil(area.bottom() * scale) - top) / scale};
}

} // namespace

DeviceTextPicture::DeviceTextPicture() {
    setTouchable(false);
}

void DeviceTextPicture::show(const DeviceTextLayout& layout, const Rect& window) {
    const Rect inked = layout.inkBounds().inset(-1 / layout.scale()).intersection(window);
    const Rect area = inked.isEmpty() ? Rect{} : onWholePixels(inked, layout.scale());
    // Returning here keeps the tiles, so showing the same thing again costs no new rasterising.
    if (layout == _layout && area == _area) return;
    clear();
    _layout = layout;
    _area = area;
}

void DeviceTextPicture::clear() {
    _layout.reset();
    _area = {};
    _tiles.clear();
    requestRedraw();
}

void DeviceTextPicture::paint(Painter& painter) {
    if (_layout && _tiles.empty()) rasterise();
    for (const auto& [area, texture] : _tiles) {
        const Patch patch{area, texture->page(), texture->source()};
        painter.draw({&patch, 1}, Brush{Snapping::ORIGIN});
    }
}

void DeviceTextPicture::onDispose() {
    clear();
    DisplayObject::onDispose();
}

void DeviceTextPicture::rasterise() {
    const double scale = _layout->scale();
    // The area already spans whole pixels, so rounding only removes the error left by dividing by
    // the scale. A width of 4100 pixels gives tiles of 2048, 2048 and 4.
    const double width = std::round(_area.width * scale);
    const double height = std::round(_area.height * scale);
    for (int row = 0; row * TILE_SIDE < height; ++row) {
        for (int column = 0; column * TILE_SIDE < width; ++column) {
            const double side = TILE_SIDE / scale;
            const Rect area = Rect{_area.x + column * side, _area.y + row * side, side, side}.intersection(_area);
            _tiles.push_back({area, Texture::fromBitmap(_layout->rasterise(area), scale)});
        }
    }
}

} // namespace fennimar

/*
 * Draws a texture as one patch over the image's bounds, or as up to nine where a grid is set. For
 * the nine, cut finds the slice edges along one axis, cell joins an edge pair across with one
 * down, and paintSlices matches each shown cell with its source cell. The slices are worked out
 * anew at each paint, so they follow the current size and scale.
 */
#include "platform/display/Image.h"

#include <algorithm>

#include "platform/display/Painter.h"

namespace fennimar {

namespace {

/// Where the three slices along one side begin and end, in the texture and in the image.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> shown;
};

// For a texture 30 long, a grid from 10 to 20, a length of 60 and a scale of 2, the borders add up
// to 20, borderScale is min(0.5, 3) = 0.5, and shown is 0, 5, 55, 60. Each border is 10 long again
// once the scale applies.
Cuts cut(double textureLength, double gridStart, double gridEnd, double length, double scale) {
    const double start = std::clamp(gridStart, 0.0, textureLength);
    // Clamping from start on keeps the middle slice from getting a negative length when the grid
    // is turned round or lies outside the texture.
    const double end = std::clamp(gridEnd, start, textureLength);
    const double borders = start + textureLength - end;
    // A scale of 0 makes the first term infinite, so the second is taken. The absolute value keeps
    // the borders positive in a mirrored image.
    const double borderScale = borders > 0 ? std::min(1 / std::abs(scale), length / borders) : 0;
    return {{0, start, end, textureLength},
            {0, start * borderScale, length - (textureLength - end) * borderScale, length}};
}

Rect cell(const std::array<double, 4>& xs, const std::array<double, 4>& ys, std::size_t column, std::size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

Image::Image(Ref<Texture> texture) : Quad(0, 0) {
    setTexture(std::move(texture));
}

void Image::setTexture(Ref<Texture> texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    if (localBounds().isEmpty()) readjustSize();
    requestRedraw();
}

void Image::readjustSize() {
    if (_texture) setUnscaledSize(_texture->size());
}

void Image::setNineSliceGrid(std::optional<Rect> grid) {
    if (std::exchange(_grid, grid) != grid) requestRedraw();
}

void Image::setSmoothing(bool smoothing) {
    if (std::exchange(_smoothing, smoothing) != smoothing) requestRedraw();
}

std::string Image::shownPicture() const {
    return _texture ? _texture->name() : std::string();
}

void Image::paint(Painter& painter) {
    if (!_texture || !_texture->page()) return;
    if (_grid) return paintSlices(painter);
    const Patch patch{localBounds(), _texture->page(), _texture->source(), colour(), _texture->isClearAtItsEdges()};
    painter.draw({&patch, 1}, {hasPixelSnapping() ? Snapping::EDGES : Snapping::AUTOMATIC, _smoothing});
}

void Image::paintSlices(Painter& painter) const {
    const Rect area = localBounds();
    const Cuts across = cut(_texture->width(), _grid->x, _grid->right(), area.width, scaleX());
    const Cuts down = cut(_texture->height(), _grid->y, _grid->bottom(), area.height, scaleY());
    std::array<Patch, 9> slices;
    std::size_t count = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect shown = cell(across.shown, down.shown, column, row);
            // Borders of no width, or a middle squeezed out by them, give empty cells. Skipping
            // them leaves the filled patches packed at the front, where count covers them.
            if (shown.isEmpty()) continue;
            const Rect source = _texture->sourceOf(cell(across.source, down.source, column, row));
            slices[count++] = {shown, _texture->page(), source, colour()};
        }
    }
    painter.draw({slices.data(), count}, {Snapping::EDGES, _smoothing});
}

void Image::onDispose() {
    _texture = nullptr;
    Quad::onDispose();
}

} // namespace fennimar

#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/display/TexturePage.h"

namespace fennimar {

namespace {

/// How many pixels a picture may be off its own size and still be shown pixel for pixel.
constexpr double OWN_SIZE_TOLERANCE = 0.75;
constexpr std::array CORNERS{Anchor::TOP_LEFT, Anchor::TOP_RIGHT, Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT};

Size sourcePixels(const Patch& patch) {
    return {patch.source.width * patch.page->size().width, patch.source.height * patch.page->size().height};
}

/// A negative side of `area` stands for a mirrored one.
Rect snappedIfAtOwnSize(const Rect& area, Size own) {
    const Size shown{std::copysign(own.width, area.width), std::copysign(own.height, area.height)};
    const double misfit = std::max(std::abs(area.width - shown.width), std::abs(area.height - shown.height));
    return misfit < OWN_SIZE_TOLERANCE ? Rect{std::round(area.x), std::round(area.y), shown.width, shown.height} : area;
}

/// How large one pixel of the target is along each of the object's axes.
Point pixelAt(Point local, const Projection& toTarget) {
    const Point seen = toTarget.apply(local);
    const auto along = [&](Point axis) { return 1 / (toTarget.apply(local + axis) - seen).length(); };
    return {along({1, 0}), along({0, 1})};
}

double magnificationOf(const Patch& patch, Point pixel) {
    if (!patch.page) return 0;
    const Size own = sourcePixels(patch);
    return std::max(patch.area.width / pixel.x / own.width, patch.area.height / pixel.y / own.height);
}

Bitmap::Pixel premultiplied(Rgb colour, double alpha) {
    const auto scaled = [alpha](Rgb channel) {
        return static_cast<std::uint8_t>(std::lround((channel & 0xFF) * alpha));
    };
    return {scaled(colour >> 16), scaled(colour >> 8), scaled(colour), scaled(0xFF)};
}

} // namespace

void Mesh::build(std::span<const Patch> patches, Brush brush, const Projection& toTarget, double alpha) {
    _vertices.clear();
    _extent = {};
    _magnification = 0;
    const bool isUpright = toTarget.isAxisAligned();
    const Point pixel = pixelAt(patches.front().area.centre(), toTarget);
    for (const Patch& patch : patches) {
        const double magnification = magnificationOf(patch, pixel);
        _magnification = std::max(_magnification, magnification);
        _shared.plain = patch.page ? 0 : 1;
        _shared.contrast = brush.areGlyphs ? static_cast<float>(std::max(1.0, magnification)) : 1;
        _shared.colour = premultiplied(patch.tint, alpha);
        if (isUpright) {
            addUpright(patch, brush.snapping, toTarget);
        } else if (patches.size() == 1 && !patch.isClearAtItsEdges) {
            addFeathered(patch, pixel, toTarget);
        } else {
            addQuad(turnedCornersAt(patch.area, patch.source, toTarget));
            cover(toTarget.apply(patch.area));
        }
    }
}

void Mesh::addUpright(const Patch& patch, Snapping snapping, const Projection& toTarget) {
    const auto& [across, down, depth] = toTarget.rows;
    Point origin{across[2], down[2]};
    if (snapping == Snapping::ORIGIN) origin = {std::round(origin.x), std::round(origin.y)};
    Rect area{origin.x + patch.area.x * across[0], origin.y + patch.area.y * down[1], patch.area.width * across[0],
              patch.area.height * down[1]};
    // Upright edges stand on whole pixels, which changes nothing of which pixels a plain quad covers, and makes a
    // change of less than a pixel draw the same as before, so that it need not be drawn again.
    if (snapping == Snapping::EDGES) area = area.rounded();
    if (snapping == Snapping::AUTOMATIC) {
        area = patch.page ? snappedIfAtOwnSize(area, sourcePixels(patch)) : area;
        area = area.rounded();
    }
    addQuad(cornersAt(area, patch.source, {}));
    cover(Rect{area.x, area.y}.united({area.right(), area.bottom()}));
}

void Mesh::addQuad(const std::array<Vertex, 4>& corners) {
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

std::array<Vertex, 4> Mesh::cornersAt(const Rect& area, const Rect& source, const Projection& toTarget) const {
    std::array<Vertex, 4> corners{};
    for (std::size_t index = 0; index < corners.size(); ++index)
        corners[index] = vertexAt(area.at(CORNERS[index]), source.at(CORNERS[index]), toTarget);
    return corners;
}

// A turned quad's corners stand on quarters of a pixel, a step too fine to see: the last frames of a turn, which move
// it by less, then draw the same as the one before, and need not be drawn again. The last corner follows from the
// others, so that the quad stays a parallelogram, over which a picture's outline can still be laid.
std::array<Vertex, 4> Mesh::turnedCornersAt(const Rect& area, const Rect& source, const Projection& toTarget) const {
    std::array<Vertex, 4> corners = cornersAt(area, source, toTarget);
    if (!std::ranges::all_of(corners, [](const Vertex& corner) { return corner.w == 1; })) return corners;
    const auto snapped = [](float value) { return std::round(value * 4) / 4; };
    for (Vertex& corner : std::span(corners).first(3)) {
        corner.x = snapped(corner.x);
        corner.y = snapped(corner.y);
    }
    corners[3].x = corners[1].x + corners[2].x - corners[0].x;
    corners[3].y = corners[1].y + corners[2].y - corners[0].y;
    return corners;
}

/// A slanting edge would be a staircase, so the quad gets a rim, one pixel wide, that fades to nothing.
void Mesh::addFeathered(const Patch& patch, Point pixel, const Projection& toTarget) {
    const Rect& area = patch.area;
    const Point share{std::min(0.5, pixel.x / area.width / 2), std::min(0.5, pixel.y / area.height / 2)};
    const auto shrunk = [&](const Rect& rect, double sign) {
        return rect.inset(sign * share.x * rect.width, sign * share.y * rect.height);
    };
    const Rect outer = shrunk(area, -1);
    const std::size_t inner = _vertices.size();
    addQuad(turnedCornersAt(shrunk(area, 1), shrunk(patch.source, 1), toTarget));

    _shared.colour = {};
    const std::array<Vertex, 4> rim = turnedCornersAt(outer, patch.source, toTarget);
    constexpr std::array<std::array<std::size_t, 2>, 4> SIDES{{{0, 1}, {1, 3}, {3, 2}, {2, 0}}};
    for (const auto& side : SIDES) {
        for (const auto corner : side) _vertices.push_back(_vertices[inner + corner]);
        for (const auto corner : side) _vertices.push_back(rim[corner]);
    }
    cover(toTarget.apply(outer));
}

Vertex Mesh::vertexAt(Point point, Point source, const Projection& toTarget) const {
    const auto [x, y, w] = toTarget.homogeneous(point);
    const auto narrow = [](double value) { return static_cast<float>(value); };
    return {narrow(x),        narrow(y),     narrow(w),        narrow(source.x),
            narrow(source.y), _shared.plain, _shared.contrast, _shared.colour};
}

void Mesh::cover(const Rect& area) {
    _extent = _extent.isEmpty() ? area : _extent.united(area);
}

} // namespace fennimar

/*
 * Works out where a page shows anything. The alpha is reduced once to a coarse grid of flags,
 * which `showsIn` and `shownCorners` read, while `showsAlongEdgesOf` looks at the pixels
 * themselves. Outlines handed in are kept by the part they cover and found again by near match.
 * Where the data is not there, the answer is true or no value, so that unknown is not mistaken for
 * empty.
 */
#include "platform/display/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace fennimar {

void TexturePage::findVisibleCells(const Bitmap& pixels) {
    const int width = pixels.width();
    const int height = pixels.height();
    // Rounded up, so that a last, partial cell counts: 20 pixels make 3 columns.
    _cellColumns = (width + CELL - 1) / CELL;
    const int rows = (height + CELL - 1) / CELL;
    _visibleCells.assign(static_cast<std::size_t>(_cellColumns) * static_cast<std::size_t>(rows), false);
    const Bitmap::Pixel* pixel = pixels.data();
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y / CELL) * static_cast<std::size_t>(_cellColumns);
        for (int x = 0; x < width; ++x, ++pixel) {
            if (pixel->alpha != 0) _visibleCells[row + static_cast<std::size_t>(x / CELL)] = true;
        }
    }
}

std::optional<std::vector<Point>> TexturePage::shownCorners(const Rect& part) const {
    constexpr std::size_t PARTS_KEPT = 8;
    // The constructor builds no grid for opaque or alpha-only pages, so these count as unknown
    // too.
    if (_visibleCells.empty()) return std::nullopt;
    for (const auto& [asked, corners] : _shownCorners) {
        if (asked == part) return corners;
    }
    const int columns = _cellColumns;
    const int rows = static_cast<int>(_visibleCells.size()) / columns;
    // A mirrored part has a negative width, so the lesser edge is taken: x 0.5 and width -0.25 on
    // 256 pixels give 64 pixels starting at 64.
    const Rect area{std::min(part.x, part.right()) * _size.width, std::min(part.y, part.bottom()) * _size.height,
                    std::abs(part.width) * _size.width, std::abs(part.height) * _size.height};
    const auto cellOf = [](double pixels) { return static_cast<int>(std::floor(pixels / CELL)); };
    // The extra pixel brings in a neighbouring cell that smoothing can reach: an area from 16
    // starts at pixel 15, in cell 1.
    const int left = std::max(0, cellOf(area.x - 1));
    const int right = std::min(columns - 1, cellOf(area.right() + 1));
    const int top = std::max(0, cellOf(area.y - 1));
    const int bottom = std::min(rows - 1, cellOf(area.bottom() + 1));
    std::vector<Point> corners;
    // Of each row of cells, the first and the last that show hold the rest between them.
    for (int row = top; row <= bottom; ++row) {
        const auto first = _visibleCells.begin() + static_cast<std::ptrdiff_t>(row) * columns;
        const auto from = std::find(first + left, first + right + 1, true);
        if (from == first + right + 1) continue;
        // The search backwards cannot fail, since it includes `from`. `to.base()` is one past the
        // last cell that shows.
        const auto to =
            std::find(std::make_reverse_iterator(first + right + 1), std::make_reverse_iterator(from), true);
        // Grown by a pixel on each side for smoothing: cells 2 to 4 cover pixels 16 to 40, so the
        // rectangle runs from 15 to 41.
        const Rect cells{1.0 * CELL * static_cast<double>(from - first) - 1, 1.0 * CELL * row - 1,
                         1.0 * CELL * static_cast<double>(to.base() - from) + 2, 1.0 * CELL + 2};
        const Rect shown = cells.intersection(area);
        if (shown.isEmpty()) continue;
        for (const Point corner : {shown.at(Anchor::TOP_LEFT), shown.at(Anchor::TOP_RIGHT),
                                   shown.at(Anchor::BOTTOM_LEFT), shown.at(Anchor::BOTTOM_RIGHT)})
            corners.push_back({corner.x / _size.width, corner.y / _size.height});
    }
    // The oldest entry goes first, however often it was asked for. Empty results are kept as well.
    if (_shownCorners.size() >= PARTS_KEPT) _shownCorners.erase(_shownCorners.begin());
    _shownCorners.emplace_back(part, corners);
    return corners;
}

void TexturePage::addOutline(const Rect& pixels, const Polygon& outline) {
    if (_mipMaps == MipMaps::ON) return;
    Polygon fractions;
    for (const Point corner : outline) fractions.push_back({corner.x / _size.width, corner.y / _size.height});
    _outlines.emplace_back(
        Rect{pixels.x / _size.width, pixels.y / _size.height, pixels.width / _size.width, pixels.height / _size.height},
        std::move(fractions));
}

// The pointer leads into `_outlines`, so it holds only until an outline is added or the list is
// cleared.
const Polygon* TexturePage::outlineOf(const Rect& part) const {
    // The part comes back from the corners of quads, narrowed on the way: a tenth of a pixel tells it apart.
    const double tolerance = 0.1 / std::max(_size.width, _size.height);
    const auto near = [tolerance](double a, double b) { return std::abs(a - b) < tolerance; };
    for (const auto& [picture, outline] : _outlines) {
        if (near(picture.x, part.x) && near(picture.y, part.y) && near(picture.right(), part.right()) &&
            near(picture.bottom(), part.bottom()))
            return &outline;
    }
    return nullptr;
}

// False is certain, but true is only as fine as the grid: a visible pixel elsewhere in a touched
// cell is enough.
bool TexturePage::showsIn(const Rect& part) const {
    if (_visibleCells.empty()) return true;
    const int columns = _cellColumns;
    const int rows = static_cast<int>(_visibleCells.size()) / columns;
    // A texel beyond the part, which smoothing mixes in.
    const auto cellOf = [](double fraction, double side, double sign) {
        return static_cast<int>(std::floor((fraction * side + sign) / CELL));
    };
    const int left = std::max(0, cellOf(std::min(part.x, part.right()), _size.width, -1));
    const int right = std::min(columns - 1, cellOf(std::max(part.x, part.right()), _size.width, 1));
    const int top = std::max(0, cellOf(std::min(part.y, part.bottom()), _size.height, -1));
    const int bottom = std::min(rows - 1, cellOf(std::max(part.y, part.bottom()), _size.height, 1));
    for (int row = top; row <= bottom; ++row) {
        const auto first = _visibleCells.begin() + static_cast<std::ptrdiff_t>(row) * columns;
        if (std::any_of(first + left, first + right + 1, [](bool shows) { return shows; })) return true;
    }
    return false;
}

bool TexturePage::showsAlongEdgesOf(const Rect& pixels) const {
    if (_opaque) return true;
    const bool hasColours = _channels == Channels::COLOUR;
    // Only the store that matches the channels is ever filled, so that one tells whether the
    // pixels are still here.
    if (hasColours ? _pixels.isEmpty() : _alpha.empty()) return true;
    const int width = static_cast<int>(_size.width);
    const int height = static_cast<int>(_size.height);
    if (pixels.x > width || pixels.y > height || pixels.right() < 0 || pixels.bottom() < 0) return false;
    // Clamped before they become whole numbers, since a part may reach far beyond the page.
    const auto within = [](double at, int side) { return static_cast<int>(std::clamp(at, 0.0, side - 1.0)); };
    // A part from x 10 to 20 owns pixels 10 to 19, so left is 9 and right is 20, the ring around
    // it. At the page's border the clamp moves the rings inwards, which tests more of the part,
    // not less.
    const int left = within(std::floor(pixels.x) - 1, width);
    const int top = within(std::floor(pixels.y) - 1, height);
    const int right = within(std::ceil(pixels.right()), width);
    const int bottom = within(std::ceil(pixels.bottom()), height);
    const auto shows = [&](int x, int y) {
        const std::size_t at =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        return (hasColours ? _pixels.data()[at].alpha : _alpha[at]) != 0;
    };
    // Two rings of pixels: the part's own outermost, and the one around it.
    for (const int y : {top, top + 1, bottom - 1, bottom}) {
        // In a narrow part the inner ring can cross the outer one, and such rows are skipped.
        if (y < top || y > bottom) continue;
        for (int x = left; x <= right; ++x) {
            if (shows(x, y)) return true;
        }
    }
    for (const int x : {left, left + 1, right - 1, right}) {
        if (x < left || x > right) continue;
        for (int y = top; y <= bottom; ++y) {
            if (shows(x, y)) return true;
        }
    }
    return false;
}

} // namespace fennimar

#include "platform/display/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace fennimar {

void TexturePage::findVisibleCells(const Bitmap& pixels) {
    const int width = pixels.width();
    const int height = pixels.height();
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

} // namespace fennimar

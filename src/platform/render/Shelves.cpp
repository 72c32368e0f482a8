/*
 * Hands out places on a square page, first from those given back and then along rows that fill it
 * downwards.
 */
#include "platform/render/Shelves.h"

#include <algorithm>

namespace fennimar {

std::optional<Rect> Shelves::take(Size wanted) {
    if (wanted.width > _side || wanted.height > _side) return std::nullopt;
    const auto fits = std::ranges::find_if(
        _free, [&](const Rect& place) { return place.width >= wanted.width && place.height >= wanted.height; });
    if (fits != _free.end()) {
        const Rect place = *fits;
        // Handed out whole even when larger than wanted, so it comes back undivided.
        _free.erase(fits);
        ++_taken;
        return place;
    }
    // Along the current row, or in a new one under it.
    if (_rowFilled + wanted.width > _side || wanted.height > _rowHeight) {
        // With a side of 512 and a row 42 high filled to 480, a place 62 wide starts a new row at
        // 42.
        if (_filled + _rowHeight + wanted.height > _side) return std::nullopt;
        _filled += _rowHeight;
        _rowFilled = 0;
        _rowHeight = wanted.height;
    }
    const Rect place{_rowFilled, _filled, wanted.width, wanted.height};
    _rowFilled += wanted.width;
    ++_taken;
    return place;
}

void Shelves::give(const Rect& place) {
    _free.push_back(place);
    --_taken;
}

} // namespace fennimar

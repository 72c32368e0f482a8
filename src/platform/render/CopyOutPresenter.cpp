#include "platform/render/CopyOutPresenter.h"

#include <utility>

#include "platform/core/Numbers.h"
#include "platform/render/DrawList.h"
#include "platform/render/SwapChain.h"

namespace fennimar {

// The driver gives the surface the window's size only at a swap, and the surface is otherwise never swapped. One that
// has the size already, as a new window's has, needs none: that swap would send the window a buffer with nothing yet
// drawn on it, and held back the first frame by some 20 ms.
void CopyOutPresenter::resize(Size surface) {
    if (_chain.bufferSize() != surface) _chain.swap({});
}

void CopyOutPresenter::show(const DrawList& list, std::span<const Rect> changed) {
    gpu().drawOnSurface(list, rows());
    const auto window = _chain.windowPixels();
    const Size size = list.target();
    if (!window || window->width != toInteger(size.width) || window->height != toInteger(size.height) ||
        !gpu().canRead(window->order)) {
        // The window cannot take it now; the surface still holds the frame for when it can.
        _isBehind = true;
        return;
    }
    const Rect whole = Rect::ofSize(size);
    _copied.clear();
    const bool isWhole = changed.empty() || std::exchange(_isBehind, false);
    for (const Rect& area : isWhole ? std::span(&whole, 1) : changed) {
        const Rect pixels = area.rounded().intersection(whole);
        if (pixels.isEmpty()) continue;
        std::uint8_t* target = window->rows + static_cast<std::ptrdiff_t>(toInteger(pixels.y)) * window->pitch +
                               static_cast<std::ptrdiff_t>(toInteger(pixels.x)) * 4;
        gpu().readSurface(pixels, window->order, target, window->pitch);
        _copied.push_back(pixels);
    }
    _chain.updateWindow(_copied);
}

} // namespace fennimar

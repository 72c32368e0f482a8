/*
 * Creates, fills, reads and resizes pixels held row by row in memory. Colours are stored
 * multiplied by alpha, and filling and averaging both rely on that. Reads outside the bitmap give
 * a clear pixel, while fills are clipped to it, since they write through plain pointers.
 */
#include "platform/display/Bitmap.h"

#include <algorithm>
#include <array>

#include "platform/core/Numbers.h"

namespace fennimar {

namespace {

std::uint8_t toByte(double value) {
    // Adding a half before the cast cuts off the fraction rounds to the nearest value: 127.5 gives
    // 128. The clamp keeps the cast within a byte.
    return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0));
}

/// The mean of the pixels under `area`, each weighed by how much of it is covered.
Bitmap::Pixel meanOf(const Bitmap& bitmap, const Rect& area) {
    // The part of the span that falls on one pixel. For 1.5 to 3, pixel 1 gets a third and pixel 2
    // two thirds, so the weights add up to 1.
    const auto share = [](int index, double from, double to) {
        return (std::min<double>(index + 1, to) - std::max<double>(index, from)) / (to - from);
    };
    std::array<double, 4> sum{};
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
            const double weight = share(x, area.x, area.right()) * share(y, area.y, area.bottom());
            const auto [red, green, blue, alpha] = bitmap.pixel(x, y);
            // Because colours are multiplied by alpha, clear pixels add nothing to the mean and
            // cannot tint the edges.
            sum = {sum[0] + weight * red, sum[1] + weight * green, sum[2] + weight * blue, sum[3] + weight * alpha};
        }
    }
    return {toByte(sum[0]), toByte(sum[1]), toByte(sum[2]), toByte(sum[3])};
}

} // namespace

// Negative sides count as 0 and give an empty bitmap.
Bitmap::Bitmap(int width, int height, bool transparent)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _transparent(transparent),
      _pixels(static_cast<std::size_t>(_width) * _height, Pixel{.alpha = toByte(transparent ? 0 : 255)}) {}

Bitmap::Pixel Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    return _pixels[static_cast<std::size_t>(y) * _width + x];
}

Rgb Bitmap::colourAt(int x, int y) const {
    const Pixel found = pixel(x, y);
    return found.red << 16 | found.green << 8 | found.blue;
}

// Replaces the pixels and does not blend with them. Colour 0xFF8000 at alpha 0.5 is stored as 128,
// 64, 0 with alpha 128.
void Bitmap::fill(const Rect& area, Rgb colour, double alpha) {
    const auto channel = [&](int shift) { return toByte((colour >> shift & 0xFF) * alpha); };
    const Pixel paint{channel(16), channel(8), channel(0), toByte(255 * alpha)};
    const Rect inside = area.intersection(Rect::ofSize(size()));
    for (std::ptrdiff_t y = toInteger(inside.y); y < toInteger(inside.bottom()); ++y) {
        std::fill(data() + y * _width + toInteger(inside.x), data() + y * _width + toInteger(inside.right()), paint);
    }
    // Once set, the flag stays, even if an opaque fill later covers everything.
    _transparent = _transparent || alpha < 1;
}

Bitmap Bitmap::resized(int width, int height) const {
    Bitmap result(width, height, _transparent);
    // Also keeps the divisions below from dividing by zero.
    if (isEmpty() || result.isEmpty()) return result;
    // Going from 3 pixels to 2 gives a step of 1.5, so the second new pixel covers 1.5 to 3. When
    // enlarging, the step is below 1 and a source pixel serves several new ones.
    const Size step{size().width / width, size().height / height};
    Pixel* next = result.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            *next++ = meanOf(*this, {x * step.width, y * step.height, step.width, step.height});
    }
    return result;
}

} // namespace fennimar

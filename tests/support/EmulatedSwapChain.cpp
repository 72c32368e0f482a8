/*
 * Stands in for a window's buffers, so that a test can compare what was drawn with what the screen
 * would show. A frame begins with bufferAge(), which fills the surface with an earlier frame or
 * with noise; after the drawing, swap() reads the surface back into a short history and copies the
 * changed areas to the screen. Pixels written through windowPixels() take another way and show
 * once updateWindow() names their areas.
 */
#include "tests/support/EmulatedSwapChain.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/display/TexturePage.h"

namespace fennimar {

namespace {

/// More than any presenter trusts.
constexpr std::size_t KEPT_BUFFERS = 8;

} // namespace

EmulatedSwapChain::EmulatedSwapChain(Kind kind, Size surface) : _kind(kind), _bufferSize(surface) {
    resize(surface);
}

// Bitmaps of 2 × 2 and 3 × 3 pixels are 9 apart, the larger area, without a pixel compared.
int EmulatedSwapChain::pixelsApart(const Bitmap& one, const Bitmap& other) {
    const int pixels = std::max(one.width() * one.height(), other.width() * other.height());
    if (one.size() != other.size()) return pixels;
    int apart = 0;
    for (int at = 0; at < pixels; ++at) apart += one.data()[at] == other.data()[at] ? 0 : 1;
    return apart;
}

void EmulatedSwapChain::resize(Size surface) {
    _size = surface;
    _presented.clear();
    _screen = Bitmap(toInteger(surface.width), toInteger(surface.height), false);
    _window.assign(static_cast<std::size_t>(_screen.width() * _screen.height()) * 4, 0x55);
}

int EmulatedSwapChain::bufferAge() {
    const int age = _ages.empty() ? 0 : _ages.front();
    // The last age stays in the queue: 0, 1, 2 are told as 0, 1, 2, 2, 2.
    if (_ages.size() > 1) _ages.pop_front();
    // Age 1 is the latest frame, at index 0. An age beyond the frames kept is still returned, but
    // finds noise.
    if (age > 0 && static_cast<std::size_t>(age) <= _presented.size()) {
        auto page = std::make_shared<TexturePage>(_presented[static_cast<std::size_t>(age - 1)]);
        _gpu.copyToSurface(*page);
    } else {
        fillWithNoise();
    }
    return age;
}

void EmulatedSwapChain::swap(std::span<const Rect> changed) {
    ++_swaps;
    _bufferSize.reset();
    // Read back before the noise below can overwrite the surface, and put first, where presented()
    // looks.
    _presented.push_front(_gpu.readBack(nullptr, _size, Gpu::Rows::UPWARDS));
    if (_presented.size() > KEPT_BUFFERS) _presented.pop_back();
    if (!_swapsWithDamage || changed.empty()) {
        show(presented(), Rect::ofSize(_size));
    } else {
        for (const Rect& area : changed) show(presented(), area);
    }
    // What the next buffer holds is not known, unless the surface keeps it.
    if (_kind == Kind::KEPT_FRAME) fillWithNoise();
}

std::optional<SwapChain::WindowPixels> EmulatedSwapChain::windowPixels() {
    return WindowPixels{.rows = _window.data(),
                        .pitch = static_cast<std::ptrdiff_t>(_screen.width()) * 4,
                        .width = _screen.width(),
                        .height = _screen.height(),
                        .order = PixelOrder::BGRA};
}

void EmulatedSwapChain::updateWindow(std::span<const Rect> areas) {
    Bitmap window(_screen.width(), _screen.height(), false);
    for (std::size_t at = 0; at < _window.size(); at += 4) {
        // The window's bytes run blue, green, red, alpha, so the first and third trade places.
        window.data()[at / 4] = {_window[at + 2], _window[at + 1], _window[at], _window[at + 3]};
    }
    for (const Rect& area : areas) show(window, area);
}

void EmulatedSwapChain::fillWithNoise() {
    Bitmap noise(_screen.width(), _screen.height(), false);
    for (int at = 0; at < noise.width() * noise.height(); ++at) {
        // The state carries over, so successive fills differ, yet each new chain repeats the same
        // sequence. A value of 0x12 makes the pixel 18, 72, 237.
        _noise = _noise * 1103515245 + 12345;
        const auto value = static_cast<std::uint8_t>(_noise >> 16);
        noise.data()[at] = {value, static_cast<std::uint8_t>(value ^ 0x5A), static_cast<std::uint8_t>(~value), 255};
    }
    auto page = std::make_shared<TexturePage>(std::move(noise));
    _gpu.copyToSurface(*page);
}

void EmulatedSwapChain::show(const Bitmap& from, const Rect& area) {
    // Clipping keeps the copy within each row: an area at x -5 and 20 wide copies 15 pixels from x
    // 0. `from` must be as wide as the screen, since both use the same row offset.
    const Rect pixels = area.rounded().intersection(Rect::ofSize(_size));
    for (int y = toInteger(pixels.y); y < toInteger(pixels.bottom()); ++y) {
        const auto row = static_cast<std::ptrdiff_t>(y) * _screen.width();
        std::copy_n(from.data() + row + toInteger(pixels.x), toInteger(pixels.width),
                    _screen.data() + row + toInteger(pixels.x));
    }
}

} // namespace fennimar

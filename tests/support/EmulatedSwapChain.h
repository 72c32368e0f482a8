#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/render/Gpu.h"
#include "platform/render/SwapChain.h"

namespace fennimar {

/// A swap chain emulated in memory over the off-screen surface, for a driver of any kind.
///
/// As a frame begins it says the age that the test chose for the buffer, and puts on the surface what a buffer of that
/// age holds: the frame presented that many frames ago, or noise. It keeps what the screen shows, which a swap with
/// damage, or a copy into the window, changes only within the areas named. Until its first swap its buffer keeps the
/// size that it was made with, as a window's surface does.
class EmulatedSwapChain final : public SwapChain {
public:
    EmulatedSwapChain(Kind kind, Size surface);

    Kind kind() const override { return _kind; }
    /// The ages that the buffers tell from now on, one a frame, the last again once they run out.
    void tellAges(std::vector<int> ages) { _ages.assign(ages.begin(), ages.end()); }
    void setSwapsWithDamage(bool swapsWithDamage) { _swapsWithDamage = swapsWithDamage; }
    /// Every buffer is new, of that size.
    void resize(Size surface);

    int bufferAge() override;
    void swap(std::span<const Rect> changed) override;
    std::optional<Size> bufferSize() const override { return _bufferSize; }
    std::optional<WindowPixels> windowPixels() override;
    void updateWindow(std::span<const Rect> areas) override;

    /// How many pixels differ between two frames, or all where their sizes differ.
    static int pixelsApart(const Bitmap& one, const Bitmap& other);

    /// The buffer last presented, from the top left.
    const Bitmap& presented() const { return _presented.front(); }
    /// What the screen shows.
    const Bitmap& screen() const { return _screen; }
    int swaps() const { return _swaps; }

private:
    void fillWithNoise();
    void show(const Bitmap& from, const Rect& area);

    Kind _kind;
    Size _size;
    std::optional<Size> _bufferSize;
    std::deque<int> _ages;
    bool _swapsWithDamage = false;
    /// Its own, to put pixels on the surface.
    Gpu _gpu;
    /// The latest first.
    std::deque<Bitmap> _presented;
    Bitmap _screen;
    /// The window's own pixels, of a surface that copies out.
    std::vector<std::uint8_t> _window;
    int _swaps = 0;
    unsigned _noise = 1;
};

} // namespace fennimar

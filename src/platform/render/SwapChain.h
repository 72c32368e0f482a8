#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/display/Geometry.h"

namespace fennimar {

/// The order of a pixel's bytes in memory.
enum class PixelOrder { RGBA, BGRA };

/// How the system shows what the context draws on its surface: the window's surface, or one emulated in memory.
///
/// All areas are in the surface's pixels, counted from the top left.
class SwapChain {
public:
    /// What the surface can do, each kind with a presenter of its own.
    enum class Kind {
        /// It keeps what it showed from one frame to the next.
        PRESERVED,
        /// It tells which frame its buffer holds as a frame begins.
        BUFFER_AGE,
        /// It tells nothing, so the frame is kept in a framebuffer of our own and copied whole.
        KEPT_FRAME,
        /// It keeps what it showed, and a swap would send the window all of it: what changed is copied into the
        /// window's own pixels, and the surface is swapped only so that it takes a new size.
        COPY_OUT,
    };

    /// The window's own pixels, rows from the top.
    struct WindowPixels {
        std::uint8_t* rows = nullptr;
        std::ptrdiff_t pitch = 0;
        int width = 0;
        int height = 0;
        PixelOrder order = PixelOrder::BGRA;
    };

    SwapChain() = default;
    SwapChain(const SwapChain&) = delete;
    SwapChain& operator=(const SwapChain&) = delete;
    virtual ~SwapChain() = default;

    virtual Kind kind() const = 0;
    /// Of a surface that tells it: which frame the buffer about to be drawn holds, counted back from the last shown, or
    /// 0 when it holds nothing of use.
    virtual int bufferAge() { return 0; }
    /// Shows the buffer drawn. `changed` is all that differs from the frame shown before; empty, all of it may.
    virtual void swap(std::span<const Rect> changed) = 0;
    /// The size of the buffer drawn on, where the surface knows it. One that copies out takes the window's size only
    /// at a swap.
    virtual std::optional<Size> bufferSize() const { return std::nullopt; }
    /// Of a surface that copies out: where the window's pixels are now, if they can be had.
    virtual std::optional<WindowPixels> windowPixels() { return std::nullopt; }
    /// Puts those areas of the window's pixels on the screen.
    virtual void updateWindow(std::span<const Rect> /*areas*/) {}
};

} // namespace fennimar

#pragma once

#include "platform/render/Renderer.h"
#include "platform/runtime/system/Window.h"

namespace fennimar {

/// The off-screen window and the renderer that all tests of a process share, opened by the first that draws.
struct TestGraphics {
    static constexpr PixelSize WINDOW_SIZE{640, 480};

    static TestGraphics& shared() {
        // Never closed: the graphics driver loses track of a little memory when it is unloaded, which reads as a leak.
        static auto* graphics = new TestGraphics;
        return *graphics;
    }

    Window window{WINDOW_SIZE, Window::Visibility::OFF_SCREEN};
    Renderer renderer;
};

} // namespace fennimar

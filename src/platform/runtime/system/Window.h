#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/runtime/DeviceProfile.h"

struct SDL_Window;

namespace fennimar {

class SwapChain;

/// The window and its OpenGL ES 2 context, which is current for as long as the window lives.
///
/// The application's screen keeps the size that was asked for at the start. When the window is resized the picture is
/// scaled to fit it, in the middle, and keeps its shape.
class Window {
public:
    enum class Visibility { ON_SCREEN, OFF_SCREEN };

    /// Without a size it takes the full screen. Throws `std::runtime_error` with one line for the user.
    Window(std::optional<PixelSize> size, Visibility visibility);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In a box of its own, with or without a window; does nothing when there is no display.
    static void showFailure(const std::string& line);

    PixelSize screenSize() const { return _screenSize; }
    double dpi() const;

    /// The pixels that can be drawn to now, and where the picture lies in them.
    PixelSize drawableSize() const;
    Rect pictureArea() const;
    /// Between the system's window coordinates and the device pixels of the application's screen.
    Point toScreen(Point inWindow) const;
    Point fromScreen(Point onScreen) const;

    /// Between the full screen and a window. The application's screen keeps its size, as it does when the window is
    /// resized, so only the system's window changes.
    void switchFullScreen() const;
    /// Brings the window in front of the others.
    void raise() const;

    /// Does nothing when there is no such picture.
    void setIcon(const std::filesystem::path& picture);
    /// How the window shows what the context draws, as long as the window lives.
    SwapChain& swapChain();

private:
    struct Video {
        explicit Video(Visibility visibility);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    /// What the system's surface can do beyond a plain swap.
    class Surface;

    Rect pictureIn(PixelSize area) const;
    PixelSize windowSize() const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    PixelSize _screenSize;
    std::unique_ptr<Surface> _surface;
};

} // namespace fennimar

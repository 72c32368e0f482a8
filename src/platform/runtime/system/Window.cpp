#include "platform/runtime/system/Window.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/runtime/Descriptor.h"

namespace fennimar {

namespace {

constexpr double USUAL_DPI = 96;
/// A game that started on the full screen leaves it for a window of this part of the screen.
constexpr double WINDOWED_PART = 0.75;
/// The longest line of a message box, in characters.
constexpr std::size_t MESSAGE_LINE = 72;

std::runtime_error noOpenGl() {
    return std::runtime_error(fmt::format(
        "OpenGL ES 2 is not available ({}); install your graphics driver, or libgles2, libegl1 and libgl1-mesa-dri.",
        SDL_GetError()));
}

PixelSize desktopSize() {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(0, &mode);
    return {mode.w, mode.h};
}

SDL_Window* openWindow(std::optional<PixelSize> size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const auto [width, height] = size.value_or(desktopSize());
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Window* window =
        SDL_CreateWindow(descriptor::NAME, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) throw noOpenGl();
    return window;
}

template <class Function>
Function eglFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

} // namespace

/// Found through EGL, where the context is one of EGL's: SDL tells nothing of it.
struct Window::Surface {
    Surface();

    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    PFNEGLQUERYSURFACEPROC querySurface = nullptr;
    PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC swapWithDamage = nullptr;
    bool isPreserved = false;
    bool tellsAge = false;
    /// Shown by copying what changed into the window, where a swap would send it all of the surface.
    bool copiesOut = false;
    /// The pixels read back from the surface and converted for the window, kept from frame to frame.
    std::vector<std::uint8_t> read;
    std::vector<std::uint8_t> converted;
};

namespace {

bool isSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

} // namespace

Window::Surface::Surface() {
    // An off-screen surface is never swapped, so it keeps what was drawn on it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        isPreserved = true;
        return;
    }
    const auto currentDisplay = eglFunction<PFNEGLGETCURRENTDISPLAYPROC>("eglGetCurrentDisplay");
    const auto currentSurface = eglFunction<PFNEGLGETCURRENTSURFACEPROC>("eglGetCurrentSurface");
    const auto queryString = eglFunction<PFNEGLQUERYSTRINGPROC>("eglQueryString");
    const auto surfaceAttribute = eglFunction<PFNEGLSURFACEATTRIBPROC>("eglSurfaceAttrib");
    querySurface = eglFunction<PFNEGLQUERYSURFACEPROC>("eglQuerySurface");
    if (!currentDisplay || !currentSurface || !queryString || !surfaceAttribute || !querySurface) return;
    display = currentDisplay();
    surface = currentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return;

    const std::string_view extensions =
        queryString(display, EGL_EXTENSIONS) ? queryString(display, EGL_EXTENSIONS) : "";
    const auto has = [&](std::string_view name) {
        for (std::size_t at = extensions.find(name); at != std::string_view::npos; at = extensions.find(name, at + 1)) {
            const std::size_t end = at + name.size();
            if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' '))
                return true;
        }
        return false;
    };
    isPreserved = surfaceAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
    tellsAge = !isPreserved && has("EGL_EXT_buffer_age");
    if (has("EGL_KHR_swap_buffers_with_damage")) {
        swapWithDamage = eglFunction<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>("eglSwapBuffersWithDamageKHR");
    } else if (has("EGL_EXT_swap_buffers_with_damage")) {
        swapWithDamage = eglFunction<PFNEGLSWAPBUFFERSWITHDAMAGEEXTPROC>("eglSwapBuffersWithDamageEXT");
    }
    // A software renderer on X sends the window all of its surface at each swap, some 4 MB a frame, however little
    // changed. Its surface is the frame kept in memory, so what changed is read from it and put into the window
    // through a shared image, and the surface is never swapped.
    copiesOut =
        isPreserved && !swapWithDamage && std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && isSoftware();
    if (copiesOut) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Video::Video(Visibility visibility) {
    SDL_SetHint(SDL_HINT_APP_NAME, descriptor::NAME);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Through EGL the window's surface can keep what it showed, or say how old it is, so a frame is drawn in part.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (visibility == Visibility::OFF_SCREEN) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to choose, SDL settles for its off-screen driver when there is no display, and nobody sees the game.
        // Wayland prints a complaint of its own when it is tried without that variable.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        throw std::runtime_error("No display can be opened; start the game from a desktop session, or set DISPLAY.");
    }
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(std::optional<PixelSize> size, Visibility visibility)
    : _video(visibility),
      _window(openWindow(size), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) throw noOpenGl();
    SDL_GL_SetSwapInterval(1);

    // The window manager may have made the window smaller than was asked for; a dense screen has more pixels in it.
    const int density = std::max(1, drawableSize().width / windowSize().width);
    _screenSize = size ? PixelSize{size->width * density, size->height * density} : drawableSize();
    _surface = std::make_unique<Surface>();
}

Window::~Window() = default;

// The system's box may not break lines itself, and one long line would run off the screen.
void Window::showFailure(const std::string& line) {
    std::string text;
    std::size_t lineStart = 0;
    for (const auto& word : split(line, ' ')) {
        if (text.size() > lineStart && text.size() - lineStart + word.size() > MESSAGE_LINE) {
            text += '\n';
            lineStart = text.size();
        } else if (!text.empty()) {
            text += ' ';
        }
        text += word;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, descriptor::NAME, text.c_str(), nullptr);
}

double Window::dpi() const {
    float dpi = 0;
    const bool isKnown = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), nullptr, &dpi, nullptr) == 0;
    return isKnown && dpi > 0 ? dpi : USUAL_DPI;
}

PixelSize Window::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

Rect Window::pictureArea() const {
    return pictureIn(drawableSize());
}

Point Window::toScreen(Point inWindow) const {
    const Rect picture = pictureIn(windowSize());
    return (inWindow - Point{picture.x, picture.y}) * (_screenSize.width / picture.width);
}

Point Window::fromScreen(Point onScreen) const {
    const Rect picture = pictureIn(windowSize());
    return Point{picture.x, picture.y} + onScreen * (picture.width / _screenSize.width);
}

void Window::switchFullScreen() const {
    SDL_Window* window = _window.get();
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowResizable(window, SDL_TRUE);
    // A window as large as the screen would look like the full screen still, with a frame around it.
    const auto desktop = desktopSize();
    const auto size = windowSize();
    if (size.width >= desktop.width && size.height >= desktop.height) {
        SDL_SetWindowSize(window, toInteger(desktop.width * WINDOWED_PART), toInteger(desktop.height * WINDOWED_PART));
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void Window::raise() const {
    SDL_RaiseWindow(_window.get());
}

void Window::setIcon(const std::filesystem::path& picture) {
    SDL_Surface* icon = IMG_Load(picture.c_str());
    if (!icon) return;
    SDL_SetWindowIcon(_window.get(), icon);
    SDL_FreeSurface(icon);
}

int Window::surfaceAge() const {
    if (_surface->isPreserved) return 1;
    EGLint age = 0;
    if (!_surface->tellsAge ||
        _surface->querySurface(_surface->display, _surface->surface, EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE)
        return 0;
    return age;
}

void Window::present(std::span<const Rect> changed) {
    if (_surface->copiesOut && copyOut(changed)) return;
    if (!_surface->swapWithDamage || changed.empty()) return SDL_GL_SwapWindow(_window.get());
    // EGL counts the rows upwards.
    const int height = drawableSize().height;
    std::vector<EGLint> rects;
    rects.reserve(changed.size() * 4);
    for (const Rect& area : changed) {
        const Rect pixels = area.rounded();
        rects.insert(rects.end(), {toInteger(pixels.x), height - toInteger(pixels.bottom()), toInteger(pixels.width),
                                   toInteger(pixels.height)});
    }
    _surface->swapWithDamage(_surface->display, _surface->surface, rects.data(), static_cast<EGLint>(changed.size()));
}

bool Window::copyOut(std::span<const Rect> changed) {
    const PixelSize size = drawableSize();
    SDL_Surface* shown = SDL_GetWindowSurface(_window.get());
    if (!shown || shown->w != size.width || shown->h != size.height || shown->format->BytesPerPixel != 4) return false;
    const Rect whole = Rect::ofSize({static_cast<double>(size.width), static_cast<double>(size.height)});
    std::vector<SDL_Rect> rects;
    for (const Rect& area : changed.empty() ? std::span(&whole, 1) : changed) {
        const Rect pixels = area.rounded().intersection(whole);
        if (pixels.isEmpty()) continue;
        const SDL_Rect rect{toInteger(pixels.x), toInteger(pixels.y), toInteger(pixels.width),
                            toInteger(pixels.height)};
        const auto rowBytes = static_cast<std::size_t>(rect.w) * 4;
        const auto bytes = rowBytes * static_cast<std::size_t>(rect.h);
        _surface->read.resize(bytes);
        _surface->converted.resize(bytes);
        // The surface counts its rows upwards.
        glReadPixels(rect.x, size.height - rect.y - rect.h, rect.w, rect.h, GL_RGBA, GL_UNSIGNED_BYTE,
                     _surface->read.data());
        SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_RGBA32, _surface->read.data(), static_cast<int>(rowBytes),
                          shown->format->format, _surface->converted.data(), static_cast<int>(rowBytes));
        auto* target = static_cast<std::uint8_t*>(shown->pixels) + static_cast<std::ptrdiff_t>(rect.y) * shown->pitch +
                       static_cast<std::ptrdiff_t>(rect.x) * 4;
        for (int row = rect.h - 1; row >= 0; --row, target += shown->pitch)
            std::memcpy(target, _surface->converted.data() + rowBytes * static_cast<std::size_t>(row), rowBytes);
        rects.push_back(rect);
    }
    return SDL_UpdateWindowSurfaceRects(_window.get(), rects.data(), static_cast<int>(rects.size())) == 0;
}

Rect Window::pictureIn(PixelSize area) const {
    const double scale = std::min(1.0 * area.width / _screenSize.width, 1.0 * area.height / _screenSize.height);
    const double width = std::max(1.0, std::round(_screenSize.width * scale));
    const double height = std::max(1.0, std::round(_screenSize.height * scale));
    return {std::floor((area.width - width) / 2), std::floor((area.height - height) / 2), width, height};
}

PixelSize Window::windowSize() const {
    PixelSize size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

} // namespace fennimar

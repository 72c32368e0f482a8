#include "platform/runtime/system/Window.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/render/SwapChain.h"
#include "platform/runtime/Descriptor.h"

namespace fennimar {

namespace {

constexpr double USUAL_DPI = 96;
/// A game that started on the full screen leaves it for a window of this part of the screen.
constexpr double WINDOWED_PART = 0.75;
/// The longest line of a message box, in characters.
constexpr std::size_t MESSAGE_LINE = 72;
/// Mesa's software renderer starts a thread for each core and wakes every one of them for each frame, which costs the
/// processors some 75 µs a thread however little the frame draws: at a busy table, whose frames draw a few tiles, a
/// sixth of all the game's work on fifteen cores. Six still draw a whole 1366 × 768 frame of three layers in 8 ms.
constexpr int MOST_RENDERER_THREADS = 6;

/// Before the driver is loaded. A count that the player has set stands, and a graphics card's driver takes no notice.
void limitSoftwareRendererThreads() {
    const int threads = std::clamp(SDL_GetCPUCount(), 1, MOST_RENDERER_THREADS);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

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

/// Whether something frames the window and so can take it full screen. An X server alone, as a virtual display often
/// is, frames nothing; elsewhere the system always does.
bool hasWindowManager(SDL_Window* window) {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return true;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    return SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0;
}

/// Through EGL on X, a surface with alpha is stored as a window's shared image is, so that the frame can be copied out
/// of it as it is. It shows nothing of the alpha, which the frame keeps opaque.
bool wantsAlpha() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
           SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) == SDL_TRUE;
}

/// Null where the driver has no such surface.
SDL_Window* openWindow(std::optional<PixelSize> size, bool withAlpha) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, withAlpha ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const auto [width, height] = size.value_or(desktopSize());
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return SDL_CreateWindow(descriptor::NAME, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
}

} // namespace

/// The window's surface, as the presenters see it. What it can do is found through EGL, and only where the context is
/// one of EGL's: SDL tells nothing of it, and where the context is GLX's, SDL hands back an address for any name.
class Window::Surface final : public SwapChain {
public:
    explicit Surface(SDL_Window* window);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() override;

    Kind kind() const override { return _kind; }
    int bufferAge() override;
    void swap(std::span<const Rect> changed) override;
    std::optional<Size> bufferSize() const override { return _bufferSize; }
    std::optional<WindowPixels> windowPixels() override;
    void updateWindow(std::span<const Rect> areas) override;

private:
    /// False where the context is not EGL's, or EGL cannot be had.
    bool findEgl();
    template <class Function>
    Function eglFunction(const char* name) const {
        return reinterpret_cast<Function>(SDL_LoadFunction(_egl, name));
    }
    /// Of the window's own pixels, where the presenter can read the surface in their order.
    std::optional<PixelOrder> windowOrder() const;

    SDL_Window* _window;
    Kind _kind = Kind::KEPT_FRAME;
    void* _egl = nullptr;
    EGLDisplay _display = EGL_NO_DISPLAY;
    EGLSurface _surface = EGL_NO_SURFACE;
    PFNEGLQUERYSURFACEPROC _querySurface = nullptr;
    PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC _swapWithDamage = nullptr;
    PixelOrder _windowOrder = PixelOrder::BGRA;
    /// Known until the first swap, after which the buffer has whatever size the window had then.
    std::optional<Size> _bufferSize;
    /// Kept from frame to frame.
    std::vector<EGLint> _damage;
    std::vector<SDL_Rect> _areas;
};

namespace {

bool hasName(std::string_view names, std::string_view name) {
    for (std::size_t at = names.find(name); at != std::string_view::npos; at = names.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) return true;
    }
    return false;
}

const char* glText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

bool isSoftware() {
    const std::string_view name = glText(GL_RENDERER);
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

} // namespace

Window::Surface::Surface(SDL_Window* window) : _window(window) {
    // The context's viewport starts as the size of the buffer that the driver gave the surface when the context was
    // first made current on it.
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    _bufferSize = Size{1.0 * viewport[2], 1.0 * viewport[3]};
    // An off-screen surface is never swapped, so it keeps what was drawn on it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        _kind = Kind::PRESERVED;
        return;
    }
    // Otherwise the frame is kept aside and copied whole, which every surface can show.
    if (!findEgl()) return;
    const auto queryString = eglFunction<PFNEGLQUERYSTRINGPROC>("eglQueryString");
    const auto surfaceAttribute = eglFunction<PFNEGLSURFACEATTRIBPROC>("eglSurfaceAttrib");
    const auto procAddress = eglFunction<PFNEGLGETPROCADDRESSPROC>("eglGetProcAddress");
    _querySurface = eglFunction<PFNEGLQUERYSURFACEPROC>("eglQuerySurface");
    if (!queryString || !surfaceAttribute || !procAddress || !_querySurface) return;

    const char* names = queryString(_display, EGL_EXTENSIONS);
    const std::string_view extensions = names ? names : "";
    if (hasName(extensions, "EGL_KHR_swap_buffers_with_damage")) {
        _swapWithDamage =
            reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(procAddress("eglSwapBuffersWithDamageKHR"));
    } else if (hasName(extensions, "EGL_EXT_swap_buffers_with_damage")) {
        _swapWithDamage =
            reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEEXTPROC>(procAddress("eglSwapBuffersWithDamageEXT"));
    }
    if (surfaceAttribute(_display, _surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE) {
        _kind = Kind::PRESERVED;
    } else if (hasName(extensions, "EGL_EXT_buffer_age")) {
        _kind = Kind::BUFFER_AGE;
    }
    // A software renderer on X sends the window all of its surface at each swap, some 4 MB a frame, however little
    // changed. Its surface is the frame kept in memory, so what changed is read from it and put into the window
    // through a shared image, and the surface is swapped only to take a new size.
    if (_kind == Kind::PRESERVED && !_swapWithDamage && std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
        isSoftware()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (const auto order = windowOrder()) {
            _kind = Kind::COPY_OUT;
            _windowOrder = *order;
        }
    }
}

Window::Surface::~Surface() {
    if (_egl) SDL_UnloadObject(_egl);
}

bool Window::Surface::findEgl() {
    _egl = SDL_LoadObject("libEGL.so.1");
    if (!_egl) {
        SDL_ClearError();
        return false;
    }
    const auto currentContext = eglFunction<PFNEGLGETCURRENTCONTEXTPROC>("eglGetCurrentContext");
    const auto currentDisplay = eglFunction<PFNEGLGETCURRENTDISPLAYPROC>("eglGetCurrentDisplay");
    const auto currentSurface = eglFunction<PFNEGLGETCURRENTSURFACEPROC>("eglGetCurrentSurface");
    if (currentContext && currentDisplay && currentSurface && currentContext() != EGL_NO_CONTEXT) {
        _display = currentDisplay();
        _surface = currentSurface(EGL_DRAW);
    }
    if (_display != EGL_NO_DISPLAY && _surface != EGL_NO_SURFACE) return true;
    SDL_UnloadObject(std::exchange(_egl, nullptr));
    return false;
}

std::optional<PixelOrder> Window::Surface::windowOrder() const {
    const SDL_Surface* shown = SDL_GetWindowSurface(_window);
    if (!shown) return std::nullopt;
    // Named by their bytes in memory, whatever the machine's order of bytes in a word.
    const bool isLittleEndian = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    const Uint32 rgbx = isLittleEndian ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBX8888;
    const Uint32 bgrx = isLittleEndian ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_BGRX8888;
    const Uint32 format = shown->format->format;
    if (format == SDL_PIXELFORMAT_RGBA32 || format == rgbx) return PixelOrder::RGBA;
    if ((format == SDL_PIXELFORMAT_BGRA32 || format == bgrx) &&
        hasName(glText(GL_EXTENSIONS), "GL_EXT_read_format_bgra"))
        return PixelOrder::BGRA;
    return std::nullopt;
}

int Window::Surface::bufferAge() {
    EGLint age = 0;
    if (_kind != Kind::BUFFER_AGE || _querySurface(_display, _surface, EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE) return 0;
    return age;
}

void Window::Surface::swap(std::span<const Rect> changed) {
    _bufferSize.reset();
    if (!_swapWithDamage || changed.empty()) return SDL_GL_SwapWindow(_window);
    // EGL counts the rows upwards.
    int height = 0;
    SDL_GL_GetDrawableSize(_window, nullptr, &height);
    _damage.clear();
    for (const Rect& area : changed) {
        const Rect pixels = area.rounded();
        _damage.insert(_damage.end(), {toInteger(pixels.x), height - toInteger(pixels.bottom()),
                                       toInteger(pixels.width), toInteger(pixels.height)});
    }
    _swapWithDamage(_display, _surface, _damage.data(), static_cast<EGLint>(changed.size()));
}

std::optional<SwapChain::WindowPixels> Window::Surface::windowPixels() {
    SDL_Surface* shown = SDL_GetWindowSurface(_window);
    if (!shown || shown->format->BytesPerPixel != 4) return std::nullopt;
    return WindowPixels{.rows = static_cast<std::uint8_t*>(shown->pixels),
                        .pitch = shown->pitch,
                        .width = shown->w,
                        .height = shown->h,
                        .order = _windowOrder};
}

void Window::Surface::updateWindow(std::span<const Rect> areas) {
    _areas.clear();
    for (const Rect& area : areas) {
        _areas.push_back({toInteger(area.x), toInteger(area.y), toInteger(area.width), toInteger(area.height)});
    }
    SDL_UpdateWindowSurfaceRects(_window, _areas.data(), static_cast<int>(_areas.size()));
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
    limitSoftwareRendererThreads();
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
      _window(openWindow(size, wantsAlpha()), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // A driver may have no surface with alpha; the window then shows as any other does.
    if (!_context && wantsAlpha()) {
        _window.reset(openWindow(size, false));
        if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) throw noOpenGl();
    SDL_GL_SetSwapInterval(1);

    // The window manager may have made the window smaller than was asked for; a dense screen has more pixels in it.
    const int density = std::max(1, drawableSize().width / windowSize().width);
    _screenSize = size ? PixelSize{size->width * density, size->height * density} : drawableSize();
    _surface = std::make_unique<Surface>(_window.get());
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
    const auto flags = SDL_GetWindowFlags(window);
    const auto desktop = desktopSize();
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_BORDERLESS)) == 0) {
        if (hasWindowManager(window)) {
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
            return;
        }
        // Full screen is the window manager's to give, and where there is none, the library still takes the window
        // for as large as the screen, which then shows only the part of each frame that fits. Without one, the
        // window itself may be moved and sized: to the whole screen, without a frame.
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, 0, 0);
        SDL_SetWindowSize(window, desktop.width, desktop.height);
        return;
    }
    if ((flags & SDL_WINDOW_FULLSCREEN) != 0) SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowResizable(window, SDL_TRUE);
    // A window as large as the screen would look like the full screen still, with a frame around it.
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

SwapChain& Window::swapChain() {
    return *_surface;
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

/*
 * Starts the application in a fixed order: the files are checked, the window opens, the services
 * are made, and only then come `Main` and the launch link. What is wrong with the files ends as an
 * exception with one line of advice. The settings are read once and kept, since the services need
 * the certificate's path from them. At the end `Ending` clears the instances while the window and
 * renderer still exist.
 */
#include "shell/Client.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/Files.h"
#include "platform/display/Stage.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/Web.h"
#include "platform/net/game/SocketTransport.h"
#include "platform/runtime/storage/Storage.h"
#include "platform/runtime/system/MixerAudio.h"
#include "platform/runtime/system/SystemBrowser.h"
#include "platform/runtime/system/SystemKeyStore.h"
#include "platform/runtime/system/WindowRuntime.h"
#include "platform/services/SandboxSocialNetwork.h"
#include "platform/services/SandboxStore.h"
#include "shell/Config.h"
#include "shell/Main.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace fennimar {

namespace {

[[noreturn]] void refuse(const std::filesystem::path& file, std::string_view advice) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), advice));
}

/// A relative CA_FILE lies beside the settings file. Empty when there is none.
std::filesystem::path authorityFile(const Json& deployment, const std::filesystem::path& settingsFile) {
    // An absolute name replaces the folder: beside "/etc/game/deployment.json", "ca.pem" becomes
    // "/etc/game/ca.pem", but "/ssl/ca.pem" stays as it is.
    const std::string name = deployment["CA_FILE"].text();
    return name.empty() ? std::filesystem::path() : settingsFile.parent_path() / name;
}

Json loadDeployment(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) {
        refuse(file,
               "Cannot be read. It names the server to play on: copy there the deployment.json that a server "
               "writes in its data folder, or name one with --config FILE.");
    }
    Json deployment = Json::read(*text);
    if (!deployment.isObject())
        refuse(file, "Is not a JSON object; correct it, or name another file with --config FILE.");
    // `Config` names only the setting, so its message is thrown again with the file's name in
    // front.
    try {
        Config::load(deployment);
    } catch (const std::runtime_error& error) {
        refuse(file, error.what());
    }
    const auto authority = authorityFile(deployment, file);
    // Read only to find a bad path before the window opens; the contents are dropped, and
    // `makeServices` works out the path again.
    if (!authority.empty() && !readFile(authority)) refuse(file, "Set CA_FILE to a certificate file that can be read.");
    return deployment;
}

void checkAssets() {
    const auto folder = Runtime::applicationFolder() / "assets";
    std::error_code ignored;
    // With the error code this overload returns false instead of throwing, so a folder that cannot
    // be examined gets the same advice as a missing one.
    if (!std::filesystem::is_directory(folder / "gfx", ignored)) {
        refuse(folder, "The game's pictures are missing; build the target \"assets\", or install the game again.");
    }
}

/// Whatever is wrong with the files is said before a window opens.
Json prepare(const Options& options) {
    Json deployment = loadDeployment(options.config);
    checkAssets();
    return deployment;
}

} // namespace

// `_deployment` is declared before `_window`, so `prepare` can refuse the files before there is a
// window. `_ending` is already built when the body runs, so a throw from the body still clears the
// instances.
Client::Client(const Options& options, Window::Visibility visibility)
    : _deployment(prepare(options)), _window(options.window, visibility) {
    // A peer that hangs up must give a failed write, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    // The services come first, as `runtime()` is used from the next line on.
    makeServices(options);
    _window.setIcon(runtime().applicationFile("assets/launcher/icon.png"));
    _renderer.attach(stage());

    // For tests of the whole game, in a window or off screen.
    const bool checksFrames = std::getenv("FENNIMAR_CHECK_FRAMES") != nullptr;
    if (checksFrames) _renderer.checkEachFrame();
    if (visibility == Window::Visibility::ON_SCREEN) {
        _renderer.showOn(&_window.swapChain());
        // On screen each frame is drawn to the window's swap chain; off screen, drawing happens
        // only when frames are checked, and otherwise the stage is just marked as drawn.
        _loop.emplace(_window, [this] { show(); });
    } else if (checksFrames) {
        _loop.emplace(_window, [this] { show(); });
    } else {
        // Off screen only a capture is ever seen.
        _loop.emplace(_window, [] { stage().markDrawn(); });
    }
    make<Main>();
    // Last, so that `Main` exists when the link arrives.
    runtime().launch(options.link);
}

void Client::makeServices(const Options& options) {
    const auto [width, height] = _window.screenSize();
    // A density given in the options takes precedence over the window's own.
    make<WindowRuntime>(DeviceProfile{options.platform, width, height, options.dpi.value_or(_window.dpi())}, _window);
    make<Storage>(Storage::Folders{options.settingsFolder, options.filesFolder}, std::make_shared<SystemKeyStore>());
    make<MixerAudio>();
    make<SystemBrowser>();

    // Web requests and the game socket get the same certificate file; the path is empty when
    // CA_FILE is not set.
    const auto authority = authorityFile(_deployment, options.config);
    make<Web>(std::make_shared<CurlTransport>(CurlTransport::Settings{.authorityFile = authority}));
    make<SocketTransport>(authority);
    // Asks the runtime made above, so this has to follow it. Other devices get neither service
    // here.
    if (runtime().device().isHandheld()) {
        make<SandboxSocialNetwork>();
        make<SandboxStore>(options.platform);
    }
}

void Client::launch(const std::string& link) {
    _window.raise();
    runtime().launch(link);
}

void Client::show() {
    // Read for each drawing, so a resized window is followed at the next one.
    const auto [width, height] = _window.drawableSize();
    const Size surface{static_cast<double>(width), static_cast<double>(height)};
    _renderer.draw(stage(), surface, _window.pictureArea());
}

// Members are destroyed in reverse order: the loop has gone by now, while the renderer and window
// go after this.
Client::Ending::~Ending() {
    Instances::clear();
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver loses track of a little memory when it is unloaded, so leaks are looked for before that.
    __lsan_do_leak_check();
#endif
}

} // namespace fennimar

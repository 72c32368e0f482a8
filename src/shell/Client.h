#pragma once

#include <optional>

#include "platform/core/Json.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Options.h"
#include "platform/runtime/system/FrameLoop.h"
#include "platform/runtime/system/Window.h"

namespace fennimar {

/// The application on this machine: its window, the real services, and the loop that runs it.
class Client {
public:
    /// Starts the application. Throws `std::runtime_error` with one line that tells the user what to do.
    Client(const Options& options, Window::Visibility visibility);

    FrameLoop& loop() { return *_loop; }
    /// A later start of the game, with its launch link or none, which brings the window to the front.
    void launch(const std::string& link);

private:
    /// Ends the application while its window and renderer are still there, also when it fails to start.
    struct Ending {
        Ending() = default;
        Ending(const Ending&) = delete;
        Ending& operator=(const Ending&) = delete;
        ~Ending();
    };

    void makeServices(const Options& options);
    void show();

    Json _deployment;
    Window _window;
    Renderer _renderer;
    Ending _ending;
    std::optional<FrameLoop> _loop;
};

} // namespace fennimar

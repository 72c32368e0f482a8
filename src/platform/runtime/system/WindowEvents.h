#pragma once

#include "platform/display/Geometry.h"

union SDL_Event;

namespace fennimar {

class Window;

/// Turns the window system's events into touches on the stage and events of the runtime.
class WindowEvents {
public:
    explicit WindowEvents(const Window& window) : _window(window) {}

    /// Sleeps until there is an event, or the time is up.
    static void await(double seconds);
    /// Ends that sleep, from any thread.
    static void wake();

    void handleWaiting();

private:
    void handle(const SDL_Event& event);
    void handlePointer(const SDL_Event& event);
    Point onStage(double windowX, double windowY) const;

    const Window& _window;
};

} // namespace fennimar

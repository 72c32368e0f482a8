#pragma once

#include <functional>

#include "platform/runtime/system/WindowEvents.h"

namespace fennimar {

class Window;

/// Runs frames in real time: sixty a second while something moves, and none while nothing does.
class FrameLoop {
public:
    /// `show` draws the stage and puts it on the screen; it is called only for a frame in which something changed.
    FrameLoop(const Window& window, std::function<void()> show);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    /// Until the application is told to exit.
    void run();
    /// Sleeps until a frame is needed, for `longestSleep` seconds at most, and runs one.
    void turn(double longestSleep);

private:
    double sleepTime(double sinceLastFrame) const;

    WindowEvents _events;
    std::function<void()> _show;
    double _lastFrame;
    /// When the last frame that was shown began.
    double _lastShown;
    bool _hasJustShown = true;
};

} // namespace fennimar

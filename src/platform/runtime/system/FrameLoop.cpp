#include "platform/runtime/system/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "platform/runtime/DeliveryQueue.h"
#include "platform/runtime/Frames.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timers.h"

namespace fennimar {

namespace {

/// A little under a sixtieth, so that a display's own beat sets the pace where it has one.
constexpr double SHORTEST_FRAME = 0.016;
/// A frame that took longer than this, as under a debugger, counts for no more on the shared clock.
constexpr double LONGEST_FRAME = 1;
constexpr double LONGEST_SLEEP = 3600;

} // namespace

FrameLoop::FrameLoop(const Window& window, std::function<void()> show)
    : _events(window),
      _show(std::move(show)),
      _lastFrame(timers().now()),
      _lastShown(-std::numeric_limits<double>::infinity()) {
    deliveries().setWake(WindowEvents::wake);
}

FrameLoop::~FrameLoop() {
    if (DeliveryQueue::instanceExists()) deliveries().setWake(nullptr);
}

void FrameLoop::run() {
    while (!runtime().isExiting()) turn(LONGEST_SLEEP);
}

void FrameLoop::turn(double longestSleep) {
    const double fellAsleep = timers().now();
    const double busy = fellAsleep - _lastFrame;
    WindowEvents::await(std::min(longestSleep, sleepTime(busy)));
    // Every delivery from the network ends the sleep at once, and so may an event: what they bring waits for the
    // frame's time, so that frames come no closer together than the shortest whatever woke the loop.
    const double early = std::min(_lastShown + SHORTEST_FRAME, fellAsleep + longestSleep) - timers().now();
    if (early > 0) std::this_thread::sleep_for(std::chrono::duration<double>(early));

    _lastFrame = timers().now();
    const double passed = std::min(busy, LONGEST_FRAME) + (_lastFrame - fellAsleep);
    _hasJustShown = frames().step(passed, [this] { _events.handleWaiting(); });
    if (!_hasJustShown) return;
    _lastShown = _lastFrame;
    _show();
}

// A frame that changed something is followed by one more, for what was put off while it was being laid out.
double FrameLoop::sleepTime(double sinceLastFrame) const {
    const double idle = _hasJustShown ? 0 : frames().idleTime().value_or(LONGEST_SLEEP);
    return std::max(idle, SHORTEST_FRAME) - sinceLastFrame;
}

} // namespace fennimar

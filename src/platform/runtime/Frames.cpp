/*
 * Moves the clock, takes input, runs deliveries and due timers, then prepares the stage, so that
 * one `step` shows what all of them changed. `idleTime` asks the same sources how long the loop
 * may sleep.
 */
#include "platform/runtime/Frames.h"

#include <algorithm>
#include <utility>

#include "platform/display/Stage.h"
#include "platform/motion/Clock.h"
#include "platform/runtime/DeliveryQueue.h"
#include "platform/runtime/Timers.h"

namespace fennimar {

void Frames::start() {
    _running = true;
    stage().redrawWhole();
}

void Frames::setShown(bool shown) {
    if (std::exchange(_shown, shown) == shown) return;
    if (shown) stage().redrawWhole();
}

void Frames::stop() {
    _running = false;
    stage().pointer().cancel();
}

bool Frames::step(double seconds, const Callback<>& takeInput) {
    if (_running) clock().advance(seconds);
    takeInput();
    deliveries().deliver();
    timers().runDue();
    if (_running) stage().prepareToDraw();
    Object::collect();
    return isDrawing() && stage().needsRedraw();
}

std::optional<double> Frames::idleTime() const {
    // A waiting delivery needs a frame even while stopped or hidden; a redraw only while drawing.
    if (!deliveries().isEmpty() || (isDrawing() && stage().needsRedraw())) return 0;
    const auto timer = timers().secondsUntilNext();
    const auto animation = isDrawing() ? clock().idleTime() : std::nullopt;
    // With a timer in 0.5 seconds and an animation in 0.2, the answer is 0.2.
    if (timer && animation) return std::min(*timer, *animation);
    return timer ? timer : animation;
}

} // namespace fennimar

#include "platform/runtime/Frames.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/motion/Clock.h"
#include "platform/runtime/DeliveryQueue.h"
#include "platform/runtime/Timers.h"

namespace fennimar {

void Frames::start() {
    _running = true;
    stage().requestRedraw();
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
    return _running && stage().needsRedraw();
}

std::optional<double> Frames::idleTime() const {
    if (!deliveries().isEmpty() || (_running && stage().needsRedraw())) return 0;
    const auto timer = timers().secondsUntilNext();
    const auto animation = _running ? clock().idleTime() : std::nullopt;
    if (timer && animation) return std::min(*timer, *animation);
    return timer ? timer : animation;
}

} // namespace fennimar

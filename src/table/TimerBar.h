#pragma once

#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/motion/Animation.h"

namespace fennimar {

/// The time left of a turn: a fill that shrinks towards the left and uncovers a background.
class TimerBar : public Sprite {
public:
    static constexpr Event<> RAN_OUT{"ranOut"};

    TimerBar(std::string_view background, std::string_view fill, Size size);

    /// Of a turn of `duration` seconds, runs the last `timeRemaining`.
    void start(double duration, double timeRemaining);
    /// The bar keeps its length.
    void stop() { _countdown.cancel(); }
    /// -1 until it has run.
    double timeRemaining() const { return _timeRemaining; }

private:
    Ref<DisplayObject> _fillMask;
    double _timeRemaining = -1;
    Scheduled _countdown;
};

} // namespace fennimar

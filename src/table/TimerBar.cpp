/*
 * Lays a fill over a background and shortens it by scaling its clip mask, driven by one tween that
 * runs from the time left down to zero.
 */
#include "table/TimerBar.h"

#include <algorithm>

#include "platform/display/Layout.h"
#include "platform/motion/Clock.h"
#include "shell/Kernel.h"

namespace fennimar {

TimerBar::TimerBar(std::string_view background, std::string_view fill, Size size) {
    const Rect area = Rect::ofSize(size);
    addChild(nineSlice(Kernel::texture(background), area));
    const auto left = addChild(make<Sprite>());
    left->addChild(nineSlice(Kernel::texture(fill), area));
    _fillMask = clip(*left, area);
}

void TimerBar::start(double duration, double timeRemaining) {
    stop();
    const auto show = [this, duration](double seconds) {
        _timeRemaining = seconds;
        // With 5 of 20 seconds left the mask is scaled to 0.25. A duration of zero gives an empty
        // bar instead of a division by zero.
        _fillMask->setScaleX(duration > 0 ? seconds / duration : 0);
    };
    show(std::max(0.0, std::min(timeRemaining, duration)));
    _countdown = clock().tween(*this, _timeRemaining).drive(_timeRemaining, 0, show).onComplete(guarded([this] {
        dispatch(RAN_OUT);
    }));
}

} // namespace fennimar

/*
 * Compares the previous point with the new one to choose between a fade and a glide. Each has its
 * own handle, so one can be cancelled while the other runs on.
 */
#include "table/felt/TableMarker.h"

#include "platform/motion/Clock.h"
#include "ui/ViewParts.h"

namespace fennimar {

TableMarker::TableMarker(std::string_view picture, double height, Anchor anchor)
    : _picture(addChild(Kernel::image(picture))) {
    fitHeight(*_picture, height);
    _picture->alignPivot(anchor);
    _picture->setAlpha(0);
    setTouchable(false);
}

void TableMarker::mark(std::optional<Point> point, bool animate) {
    const bool wasShown = std::exchange(_point, point).has_value();
    // A running glide still aims at the old point, so it has to end before the picture is placed,
    // sent elsewhere or faded out.
    _glide.cancel();
    if (point && wasShown && animate) {
        _glide = clock().tween(*_picture, TWEEN_DURATION).to(X, point->x).to(Y, point->y).ease(EASE_OUT);
        return;
    }
    if (point) _picture->setPosition(*point);
    // Moving between two points leaves the fade alone, so a fade-in still under way runs to its
    // end.
    if (point && wasShown) return;
    _fade.cancel();
    _fade = fadeTo(*_picture, point ? 1 : 0, animate, TWEEN_DURATION, EASE_OUT);
}

} // namespace fennimar

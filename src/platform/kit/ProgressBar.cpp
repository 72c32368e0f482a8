/*
 * Draws a value as the share of the inner area's width that the fill covers.
 */
#include "platform/kit/ProgressBar.h"

#include <algorithm>

namespace fennimar {

ProgressBar::ProgressBar(std::string_view styleName) {
    setStyleName(styleName);
}

void ProgressBar::setValue(double value) {
    // NaN fails the comparison and becomes 0.
    change(_value, value > 0 ? std::min(value, 1.0) : 0.0, Invalid::DATA);
}

Size ProgressBar::measure() {
    return _background.naturalSize();
}

void ProgressBar::layout() {
    Rect filled = innerArea();
    filled.width *= _value;
    _fill.fill(filled);
    _background.fill(localBounds());
    // A new fill skin enters at index 0, beneath a background that is already there.
    if (_background.get()) setChildIndex(*_background.get(), 0);
}

} // namespace fennimar

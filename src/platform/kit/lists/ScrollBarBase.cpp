/*
 * Clamps the value into its range and raises the change only when the clamped result differs from
 * the one held.
 */
#include "platform/kit/lists/ScrollBarBase.h"

#include <algorithm>

namespace fennimar {

void ScrollBarBase::setValue(double value) {
    if (change(_value, std::max(_minimum, std::min(_maximum, value)), Invalid::DATA)) onValueChanged();
}

void ScrollBarBase::setRange(double minimum, double maximum) {
    change(_minimum, minimum, Invalid::DATA);
    change(_maximum, maximum, Invalid::DATA);
}

} // namespace fennimar

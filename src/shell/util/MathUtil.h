#pragma once

#include <cmath>

#include "platform/core/Numbers.h"

/// Rounding for what is shown.
namespace fennimar::MathUtil {

/// Halves go toward plus infinity.
inline double roundToDecimalPlace(double value, int decimalPlaces) {
    const double scale = std::pow(10.0, decimalPlaces);
    return roundHalfUp(value * scale) / scale;
}

} // namespace fennimar::MathUtil

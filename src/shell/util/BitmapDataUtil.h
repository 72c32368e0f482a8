#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"

/// Making bitmaps from bitmaps.
namespace fennimar::BitmapDataUtil {

/// Each side is cut to whole pixels, and is at least one.
inline Bitmap scaleBitmapData(const Bitmap& bitmap, double scale) {
    // A side that should come out whole must not lose a pixel to the rounding of the scale.
    constexpr double TOLERANCE = 1e-9;
    const auto scaled = [&](int side) { return std::max(1, toInteger(side * std::abs(scale) + TOLERANCE)); };
    return bitmap.resized(scaled(bitmap.width()), scaled(bitmap.height()));
}

} // namespace fennimar::BitmapDataUtil

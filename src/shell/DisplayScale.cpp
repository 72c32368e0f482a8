/*
 * Derives the stage from a screen's pixels and density: the longer side in inches decides between
 * phone and tablet, the shorter side sets the scale.
 */
#include "shell/DisplayScale.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/core/Trace.h"

namespace fennimar {

namespace {

constexpr double TABLET_INCHES = 5.5;
constexpr double PHONE_UNITS = 320;
constexpr double TABLET_UNITS = 384;

// Rounds first: 1.5 gives folder 2, 3.4 also 2, and 3.5 gives 4.
int pictureFolderFor(double asf) {
    const double rounded = roundHalfUp(asf);
    if (rounded >= 4) return 4;
    return rounded >= 2 ? 2 : 1;
}

} // namespace

DisplayScale DisplayScale::forScreen(double width, double height, double dotsPerInch) {
    trace("Main: screen of {:.2f} x {:.2f} inches", width / dotsPerInch, height / dotsPerInch);
    const bool isTablet = std::max(width, height) / dotsPerInch >= TABLET_INCHES;
    // A screen of 1080 by 1920 at 400 dpi is 4.8 inches long, a phone: 1080 / 320 = 3.375, folder
    // 2, and a stage of 320 by 569.
    const double asf = std::min(width, height) / (isTablet ? TABLET_UNITS : PHONE_UNITS);
    return {asf, pictureFolderFor(asf), roundHalfUp(width / asf), roundHalfUp(height / asf)};
}

} // namespace fennimar

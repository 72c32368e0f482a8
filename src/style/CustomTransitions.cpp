/*
 * Registers an easing under its name.
 */
#include "style/CustomTransitions.h"

#include "platform/motion/Easing.h"

namespace fennimar::CustomTransitions {
namespace {

constexpr double PULL_BACK = 4.7;

// Goes from 0 to 1, with a low of about -0.47 near ratio 0.55.
double glitchEaseInBack(double ratio) {
    return ratio * ratio * ((PULL_BACK + 1) * ratio - PULL_BACK);
}

} // namespace

void registerAll() {
    registerEasing(GLITCH_EASE_IN_BACK, glitchEaseInBack);
}

} // namespace fennimar::CustomTransitions

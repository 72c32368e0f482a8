/*
 * Lays a masked, half-transparent shine over the logo and sweeps it across on an endless tween.
 * The bounds are taken from the logo alone, so the moving shine does not disturb a layout.
 */
#include "lobby/header/AnimatedTitle.h"

#include "platform/display/Layout.h"
#include "platform/motion/Clock.h"
#include "shell/Kernel.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

// In seconds: one sweep, and the pause before each.
constexpr double ANIM_DURATION = 1;
constexpr double ANIM_FREQUENCY = 20;
constexpr double SHINE_ALPHA = 0.6;

} // namespace

AnimatedTitle::AnimatedTitle() : _logoBounds(addChild(Kernel::image(Resource::GFX_HEADER_LOGO))->bounds()) {
    const auto mask = addChild(Kernel::image(Resource::GFX_HEADER_LOGO_MASK));
    const auto shine = addChild(Kernel::image(Resource::GFX_HEADER_SHINE));
    shine->setMask(mask);
    shine->setAlpha(SHINE_ALPHA);
    // With its pivot on the right edge the shine starts just left of the mask at x 0 and ends just
    // past its right side.
    shine->alignPivot(Anchor::RIGHT);
    shine->setY(mask->height() / 2);
    clock()
        .tween(*shine, ANIM_DURATION)
        .to(X, mask->width() + shine->width())
        .delay(ANIM_FREQUENCY)
        .repeat(Tween::FOREVER, ANIM_FREQUENCY);
}

} // namespace fennimar

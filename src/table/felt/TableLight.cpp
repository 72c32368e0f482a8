/*
 * Swings a beam between fixed angles, one for each display position. Whether the beam was lit
 * before decides how it reaches a new seat: a lit beam turns, an unlit one is set to the angle
 * directly and faded in. Drawing is switched by visibility and lighting by alpha, so neither
 * disturbs the other.
 */
#include "table/felt/TableLight.h"

#include <array>

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "platform/motion/Clock.h"
#include "shell/Kernel.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

/// Degrees by display position; at 0 the beam points left.
constexpr std::array<double, 9> SEAT_ROTATIONS{139.96, 167.61, 191, 215.59, 270, 323.7, 348.86, 12.72, 40.63};

} // namespace

TableLight::TableLight(double width, bool active) : _beam(addChild(Kernel::image(Resource::GFX_TABLE_LIGHT))) {
    fitWidth(*_beam, width);
    // The beam turns about its right edge, which therefore stays at the origin.
    _beam->alignPivot(Anchor::RIGHT);
    _beam->setAlpha(0);
    setActive(active);
    setTouchable(false);
}

void TableLight::setActive(bool active) {
    _beam->setVisible(active);
}

void TableLight::setSeatIndex(int index) {
    // The old state is needed after the new one is stored: indexes 2, 5 and -1 in a row give a
    // fade in, a turn and a fade out.
    const bool wasLit = std::exchange(_isLit, isIndexOf(index, SEAT_ROTATIONS));
    if (_isLit) {
        // Cancelled only for a new seat, so a beam that goes out can finish its turn while fading.
        _turn.cancel();
        const double angle = radians(SEAT_ROTATIONS[index]);
        if (wasLit) {
            _turn = clock().tween(*_beam, TWEEN_DURATION).turnTo(ROTATION, angle).ease(EASE_OUT);
            return;
        }
        _beam->setRotation(angle);
    }
    _fade.cancel();
    _fade = clock().tween(*_beam, TWEEN_DURATION).to(ALPHA, _isLit ? MAX_ALPHA : 0).ease(EASE_OUT);
}

} // namespace fennimar

/*
 * Draws a ring of fixed size and swaps the picture that is centred in it, with both sized from the
 * stage's height.
 */
#include "social/profile/GoldBorderIcon.h"

#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

// Of the stage's height.
constexpr double RING_HEIGHT = 0.138;
constexpr double ICON_SIDE = 0.121;

} // namespace

GoldBorderIcon::GoldBorderIcon() : _ring(addChild(Kernel::image(Resource::GFX_PROFILE_RING))) {
    fitHeight(*_ring, RING_HEIGHT * Kernel::stageHeight);
}

// The ring is built first because setIcon() centres the picture on its bounds.
GoldBorderIcon::GoldBorderIcon(std::string_view name) : GoldBorderIcon() {
    setIcon(name);
}

void GoldBorderIcon::setIcon(std::string_view name) {
    setIcon(Kernel::texture(name));
}

void GoldBorderIcon::setIcon(const Ref<Texture>& texture) {
    if (_icon) _icon->dispose();
    if (!texture) return;

    _icon = addChild(make<Image>(texture));
    // At 0.121 against the ring's 0.138, a square picture leaves 0.0085 of the stage's height on
    // each side.
    fitInside(*_icon, Size{ICON_SIDE, ICON_SIDE} * Kernel::stageHeight);
    centreIn(*_icon, _ring->bounds());
}

} // namespace fennimar

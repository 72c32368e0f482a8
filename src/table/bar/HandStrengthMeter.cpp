/*
 * Builds a gauge out of a background, a masked fill, a hand name and two buttons, and keeps them
 * in step with the values it is given. The fill keeps its full size, and `setStrength` animates
 * the height of the mask over it. `setHand` changes the text alone, so strength and name can
 * arrive in either order. Both buttons lead to `setOpen`, which shows either the gauge or the
 * arrow that brings it back.
 */
#include "table/bar/HandStrengthMeter.h"

#include <algorithm>

#include "platform/motion/Clock.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/ShownTable.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

// Fractions of the felt's height.
constexpr double GAUGE_HEIGHT = 0.5;
constexpr double TEXT_HEIGHT = 0.1;
constexpr double CLOSE_HEIGHT = 0.05;
constexpr double OPEN_HEIGHT = 0.055;

constexpr double TEXT_WIDTH = 0.3;
constexpr double TEXT_MARGIN = 0.025;
constexpr double FILL_SECONDS = 0.4;

} // namespace

HandStrengthMeter::HandStrengthMeter() : _gauge(addChild(make<Sprite>())) {
    const auto background = Kernel::texture(Resource::GFX_HAND_STRENGTH_METER_BG);
    const Size size{background->width(), ofFeltHeight(GAUGE_HEIGHT)};
    // The area runs left and up from the origin, so its bottom right corner is at (0, 0).
    const Rect area{-size.width, -size.height, size.width, size.height};
    _gauge->addChild(nineSlice(background, area));

    const auto fill = _gauge->addChild(make<Sprite>());
    fill->addChild(nineSlice(Kernel::texture(Resource::GFX_HAND_STRENGTH_METER_FILL), area));
    _fillMask = clip(*fill, Rect::ofSize(size));
    // With the pivot in the bottom corner, scaling the mask vertically moves its top edge while
    // the bottom stays put.
    _fillMask->alignPivot(Anchor::BOTTOM_RIGHT);

    _handText = _gauge->addChild(make<Label>(Theme::WHITE_TINY_TIGHT_BOTTOM_RIGHT_LABEL));
    _handText->setSize(TEXT_WIDTH * Kernel::referenceScreenWidth, ofFeltHeight(TEXT_HEIGHT));
    _handText->setPaddingRight(TEXT_MARGIN * _handText->width());
    _handText->setTouchable(false);
    place(*_handText, area.at(Anchor::BOTTOM_LEFT), Anchor::BOTTOM_RIGHT);

    const auto addButton = [&](Sprite& parent, std::string_view picture, double height, Anchor edge, bool opens) {
        auto button = parent.addChild(pictureButton(Theme::DOWN_SHRINK_BUTTON, picture, ofFeltHeight(height)));
        button->setMinTouchSize(2 * button->width(), 2 * button->height());
        place(*button, area.at(edge), Anchor::BOTTOM);
        listen(*button, Button::TRIGGERED, [this, opens] { setOpen(opens); });
        return button;
    };
    addButton(*_gauge, Resource::GFX_HAND_STRENGTH_METER_CLOSE_CROSS, CLOSE_HEIGHT, Anchor::TOP, false);
    // The arrow is a child of the meter itself, because hiding the gauge hides its children too.
    _openButton = addButton(*this, Resource::GFX_HAND_STRENGTH_METER_OPEN_ARROW, OPEN_HEIGHT, Anchor::BOTTOM, true);
    setOpen(true);
}

void HandStrengthMeter::setStrength(double strength) {
    // An earlier tween would go on pulling the mask towards the old strength.
    clock().removeTweens(*_fillMask);
    // A strength of 45 scales the mask to 0.45; 120 is held at 1 and -5 at 0.
    clock().tween(*_fillMask, FILL_SECONDS).to(SCALE_Y, std::clamp(strength / 100, 0.0, 1.0));
}

void HandStrengthMeter::setHand(const std::string& hand) {
    _handText->setText(hand);
}

void HandStrengthMeter::setOpen(bool open) {
    _gauge->setVisible(open);
    _openButton->setVisible(!open);
}

} // namespace fennimar

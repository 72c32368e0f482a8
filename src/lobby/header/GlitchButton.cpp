/*
 * Stacks a picture, a caption and a Button that covers both and takes the touches. Pressing and
 * glitching both drive the icon's scale, so each removes the icon's running tweens before it
 * starts.
 */
#include "lobby/header/GlitchButton.h"

#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "platform/motion/Clock.h"
#include "style/CustomTransitions.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

// Fractions of the height that the button is built for.
constexpr double ICON_HEIGHT = 0.5;
constexpr double CAPTION_HEIGHT = 0.25;

constexpr double PRESSED_SCALE = 0.95;
/// Of the picture's own size, not of the fitted one.
constexpr double GLITCH_SCALE = 1.25;
constexpr double GLITCH_SECONDS = 0.35;

} // namespace

// The scale is worked out from the picture's unscaled height, so _icon must stay declared before
// _fittedScale. A picture 200 high in a button of height 100 gets 0.5 * 100 / 200 = 0.25.
GlitchButton::GlitchButton(double height, Ref<Texture> texture, const std::string& label, Callback<> onClick)
    : _icon(addChild(make<Image>(std::move(texture)))), _fittedScale(ICON_HEIGHT * height / _icon->height()) {
    _icon->alignPivot();
    _icon->setScale(_fittedScale);

    const auto caption = addChild(make<Label>(Theme::PROFILE_BOX_TEXT_CENTER, label));
    caption->setHeight(CAPTION_HEIGHT * height);
    place(*caption, _icon->bounds().at(Anchor::BOTTOM), Anchor::TOP);

    const auto hitArea = make<Button>();
    // Measured before the hit area is added, so it spans just the icon and the caption.
    stretchOver(*hitArea, localBounds());
    addChild(hitArea);
    listen(*hitArea, Button::TRIGGERED, std::move(onClick));
    listen(*hitArea, TOUCH, &GlitchButton::onTouch);
}

void GlitchButton::glitch() {
    clock().removeTweens(*_icon);
    clock()
        .tween(*_icon, GLITCH_SECONDS)
        .to(SCALE, GLITCH_SCALE)
        .ease(CustomTransitions::GLITCH_EASE_IN_BACK)
        .thereAndBack();
}

void GlitchButton::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::BEGAN) holdIconAt(PRESSED_SCALE * _fittedScale);
    if (touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELLED) holdIconAt(_fittedScale);
}

void GlitchButton::holdIconAt(double scale) {
    // A glitch still running would overwrite the scale set below.
    clock().removeTweens(*_icon);
    _icon->setScale(scale);
}

} // namespace fennimar

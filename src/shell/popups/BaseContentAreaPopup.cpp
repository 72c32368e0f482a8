/*
 * Adds a title and a cross to a slide-out panel over the content band. The base's close button
 * spans the stage, and an invisible quad above it takes the taps that land in the band.
 */
#include "shell/popups/BaseContentAreaPopup.h"

#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "shell/Kernel.h"
#include "style/StyleNames.h"

namespace fennimar {

namespace {

constexpr double TITLE_HEIGHT = 0.137;
constexpr Anchor CROSS_CORNER{0.941, 0};

} // namespace

// With a band at y 100 that is 1000 high, the title runs from 100 to 237.
Rect BaseContentAreaPopup::TITLE_AREA() {
    const Rect& band = Kernel::contentArea;
    return {band.x, band.y, band.width, TITLE_HEIGHT * band.height};
}

void BaseContentAreaPopup::init() {
    BaseSlideoutPopup::init();
    const Rect titleArea = TITLE_AREA();

    // Must follow the base's `init` to lie above the close area, and precede the cross to leave
    // that tappable.
    _blockArea = addChild(invisibleQuad(Kernel::contentArea));

    _title = addChild(make<Label>(StyleNames::GOLD_LARGE_TYPEWRITER_LABEL));
    stretchOver(*_title, titleArea);

    _close = addChild(make<Button>(StyleNames::CROSS_BUTTON));
    _close->setPosition(titleArea.at(CROSS_CORNER));
    _close->setHeight(titleArea.height);
    listen(*_close, Button::TRIGGERED, &BaseContentAreaPopup::onCloseTriggered);
}

} // namespace fennimar

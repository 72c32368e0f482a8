/*
 * Swaps the base's overlay for a pattern that is confined to the content area.
 */
#include "shell/popups/standard/YoltBluePatternPopup.h"

#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "style/Resource.h"

namespace fennimar {

void YoltBluePatternPopup::init() {
    YoltBasePopup::init();

    // Takes the old overlay's place in the drawing order, which keeps the pattern behind the
    // content. The index must be read before the overlay is disposed of.
    const auto window = addChildAt(make<Sprite>(), childIndex(*_bgOverlay));
    window->setPosition(_contentArea.at(Anchor::TOP_LEFT));
    // Cuts off whatever part of the picture reaches past the content area.
    clip(*window, contentBounds());

    _bgOverlay->dispose();
    _bgOverlay = window->addChild(Kernel::image(Resource::GFX_LOADING_BG));
    cover(*_bgOverlay, contentBounds());
}

} // namespace fennimar

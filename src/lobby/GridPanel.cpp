/*
 * Works out where a lobby panel's grid goes and puts a black strip behind its title.
 */
#include "lobby/GridPanel.h"

#include "platform/display/Quad.h"
#include "platform/kit/Label.h"
#include "shell/Kernel.h"
#include "style/Colour.h"

namespace fennimar {

Rect GridPanel::gridArea() {
    // `band.x` serves as the margin on both sides, hence twice in the width.
    const Rect& band = Kernel::contentArea;
    return {band.x, TITLE_AREA().bottom(), band.width - 2 * band.x, band.height - TITLE_AREA().height};
}

void GridPanel::init() {
    BaseContentAreaPopup::init();
    // Taking the title's own index puts the strip just beneath it. The title must exist by then,
    // so the base goes first.
    addChildAt(make<Quad>(TITLE_AREA(), Colour::BLACK), childIndex(*_title));
}

} // namespace fennimar

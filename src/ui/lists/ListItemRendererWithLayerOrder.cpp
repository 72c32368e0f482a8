/*
 * Each commit adds the shown parts again from back to front, so the label comes last, above the
 * icon and accessory.
 */
#include "ui/lists/ListItemRendererWithLayerOrder.h"

namespace fennimar {

void ListItemRendererWithLayerOrder::commit() {
    DefaultListItemRenderer::commit();
    std::array bottomUp{shownIcon(), shownAccessory(), shownLabel()};
    if (_layerOrder == ItemRendererLayerOrder::LABEL_ICON_ACCESSORY) std::swap(bottomUp[0], bottomUp[1]);
    for (DisplayObject* part : bottomUp) {
        if (part) addChild(*part);
    }
}

} // namespace fennimar

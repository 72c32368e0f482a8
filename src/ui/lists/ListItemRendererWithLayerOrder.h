#pragma once

#include "ui/lists/DefaultListItemRenderer.h"

namespace fennimar {

/// The parts of a row from the top down.
enum class ItemRendererLayerOrder { LABEL_ACCESSORY_ICON, LABEL_ICON_ACCESSORY };

/// A row whose parts overlap, and so are stacked in a fixed order however they come and go.
class ListItemRendererWithLayerOrder : public DefaultListItemRenderer {
public:
    using DefaultListItemRenderer::DefaultListItemRenderer;

    ItemRendererLayerOrder layerOrder() const { return _layerOrder; }
    void setLayerOrder(ItemRendererLayerOrder order) { change(_layerOrder, order, Invalid::STYLES); }

    std::type_index styleTarget() const override { return typeid(ListItemRendererWithLayerOrder); }

protected:
    void commit() override;

private:
    ItemRendererLayerOrder _layerOrder = ItemRendererLayerOrder::LABEL_ACCESSORY_ICON;
};

} // namespace fennimar

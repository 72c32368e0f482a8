#pragma once

#include "platform/kit/lists/ItemRenderer.h"

namespace fennimar {

/// A row that, when it has an icon, is as high as that icon whatever its label needs.
class DefaultListItemRenderer : public ItemRenderer {
public:
    using ItemRenderer::ItemRenderer;

    double height() const override { return shownIcon() ? shownIcon()->height() : ItemRenderer::height(); }
};

} // namespace fennimar

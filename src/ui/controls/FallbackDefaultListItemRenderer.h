#pragma once

#include "platform/kit/lists/ItemRenderer.h"

namespace fennimar {

/// A list row whose texts turn to a device font when their bitmap font cannot draw them. The label returns to the
/// bitmap font with the next text; the icon's and the accessory's do not. The styles of plain rows do not reach it.
class FallbackDefaultListItemRenderer : public ItemRenderer {
public:
    explicit FallbackDefaultListItemRenderer(std::string_view styleName = {});

    void setFallbackLabelFactory(TextRendererFactory factory);
    void setFallbackIconLabelFactory(TextRendererFactory factory);
    void setFallbackAccessoryLabelFactory(TextRendererFactory factory);

    std::type_index styleTarget() const override { return typeid(FallbackDefaultListItemRenderer); }

protected:
    void layoutContent(const Rect& area) override;
};

} // namespace fennimar

#pragma once

#include "ui/controls/FallbackDefaultListItemRenderer.h"

namespace fennimar {

/// Where a row shows its item's extra. Beside the row's other parts it is given room, but is not moved.
enum class ExtraPosition { BOTTOM, TOP, LEFT, RIGHT, MANUAL };

/// A row that grows to show the extra of an `ItemWithExtra`. The extra is borrowed, and made as wide as the row.
class ListItemRendererWithExtra : public FallbackDefaultListItemRenderer {
public:
    using FallbackDefaultListItemRenderer::FallbackDefaultListItemRenderer;

    ExtraPosition extraPosition() const { return _extraPosition.value; }
    void setExtraPosition(ExtraPosition position) { assign(_extraPosition, position, Invalid::STYLES); }
    /// The row's gap until it is set.
    double extraGap() const { return _extraGap.value.value_or(gap()); }
    void setExtraGap(double gap) { assign(_extraGap, gap, Invalid::STYLES); }

    void setWidth(double width) override;
    std::type_index styleTarget() const override { return typeid(ListItemRendererWithExtra); }

protected:
    void commitItem() override;
    Size measureContent(Size room) override;
    void layoutContent(const Rect& area) override;

private:
    void layoutAbove(DisplayObject& extra);
    void layoutBelow(DisplayObject& extra);
    /// Each with its offset.
    std::vector<std::pair<DisplayObject*, Point>> shownParts();

    Weak<DisplayObject> _extra;
    Styled<ExtraPosition> _extraPosition;
    Styled<std::optional<double>> _extraGap;
};

} // namespace fennimar

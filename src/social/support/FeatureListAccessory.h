#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

class BitmapFontTextRenderer;
class ItemRenderer;
struct FeatureData;

/// The text of a feature's row: its name over its description.
class FeatureListAccessory : public Sprite {
public:
    /// Of a page's height: the row's picture, and the margins on both sides of it and after the text.
    static constexpr double ICON_SIDE = 0.193;
    static constexpr double MARGIN = 0.065;

    static Ref<ItemRenderer> itemRendererFactory();

    FeatureListAccessory();

    void update(const FeatureData& feature);

private:
    Ref<BitmapFontTextRenderer> _name;
    Ref<BitmapFontTextRenderer> _description;
};

} // namespace fennimar

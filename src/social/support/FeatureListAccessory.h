#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace fennimar {

class BitmapFontTextRenderer;
class ItemRenderer;

/// The text of a feature's row: its name over its description.
class FeatureListAccessory : public Sprite {
public:
    /// Of a page's height: the row's picture, and the margins on both sides of it and after the text.
    static constexpr double ICON_SIDE = 0.193;
    static constexpr double MARGIN = 0.065;

    static Ref<ItemRenderer> itemRendererFactory();

    FeatureListAccessory();

    void update(const std::string& name, const std::string& description);

private:
    Ref<BitmapFontTextRenderer> _name;
    Ref<BitmapFontTextRenderer> _description;
};

} // namespace fennimar

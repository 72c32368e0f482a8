#pragma once

#include "platform/kit/Control.h"

namespace fennimar {

class FlashingLabel;
class ItemRenderer;
class Label;
struct ShopPackageData;

/// What follows the amount in a package's row: its highlight, its extras and its price. Taps go through to the row.
class ShopPackageListAccessory : public Control {
public:
    static Ref<ItemRenderer> chipPackageItemRendererFactory();
    static Ref<ItemRenderer> bullionPackageItemRendererFactory();

    /// A row is three columns of this width, and then the price.
    static double columnWidth();

    ShopPackageListAccessory();

    void update(const ShopPackageData& row);

private:
    Ref<FlashingLabel> _highlight;
    Ref<Label> _bonusItems;
    Ref<Label> _price;
    Rect _bonusArea;
    Rect _priceArea;
};

} // namespace fennimar

#pragma once

#include "platform/display/Sprite.h"
#include "rewards/shop/ChipPackageData.h"

namespace fennimar {

class Button;
class Label;

/// The shop's deal panel: one package with its former price and the saving, beside the way to redeem a gift card.
class DealoftheWeek : public Sprite {
public:
    DealoftheWeek(double width, double height);

    void setWeeklyDeal(const ChipPackageData& deal);

private:
    /// Returns the label of the line's value.
    Ref<Label> addPriceLine(std::string_view titleId, const Rect& line);
    void addButtons();

    Rect _area;
    Ref<Label> _description;
    Ref<Label> _amount;
    Ref<Label> _presalePrice;
    Ref<Label> _saving;
    Ref<Button> _buy;
    ShopItem _item;
};

} // namespace fennimar

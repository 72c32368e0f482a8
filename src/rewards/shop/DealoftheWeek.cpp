/*
 * Builds the deal panel in two stages. The constructor lays out the fixed parts and keeps the
 * empty labels and the buy button; setWeeklyDeal then gives them text and place, and can be called
 * again for another deal. It must run before the buy button has a caption and an item to purchase.
 */
#include "rewards/shop/DealoftheWeek.h"

#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "rewards/shop/RedeemHelper.h"
#include "rewards/shop/ShopHelper.h"
#include "shell/Kernel.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

// Of the panel.
constexpr Rect TITLE{0.05, 0.04, 0.9, 0.15};
// The rows follow one another: 0.19 + 0.1 = 0.29, where the amount begins, and 0.49 + 0.115 =
// 0.605, where the saving begins. A taller row pushes the next ones down.
constexpr Rect DESCRIPTION{0.05, 0.19, 0.9, 0.1};
constexpr Rect AMOUNT{0.05, 0.29, 0.9, 0.19};
constexpr Rect WAS_LINE{0.2, 0.49, 0.6, 0.115};
constexpr Rect SAVE_LINE{0.2, 0.605, 0.6, 0.115};
constexpr Rect REDEEM_BUTTON{0.005, 0.74, 0.495, 0.251};
// The buttons meet at 0.5, which is also the middle of the divider, 0.48 + 0.02.
constexpr Rect BUY_BUTTON{0.5, 0.74, 0.495, 0.251};
constexpr Rect DIVIDER{0.48, 0.77, 0.04, 0.19};

// Of a price line.
constexpr Rect DOTS{0, 0.35, 1, 0.3};
constexpr Rect LINE_TITLE{0.12, 0, 0.33, 1};
constexpr Rect LINE_VALUE{0.45, 0, 0.43, 1};

// Bullion is shown as a number and its word; every other type is formatted as chips.
std::string amountOf(const ShopItem& item) {
    return item.isBullion() ? numberText(item.quantity) + " " + StringData::getString("BULLION")
                            : MoneyUtil::chips(item.quantity);
}

} // namespace

DealoftheWeek::DealoftheWeek(double width, double height) : _area{0, 0, width, height} {
    addChild(nineSlice(Kernel::texture(Resource::GFX_SHOP_BIG_DEAL_PANEL_BG), _area));
    addPicture(*this, Resource::GFX_SHOP_THE_BIG_DEAL, partOf(_area, TITLE));
    _description = addChild(make<Label>(Theme::WHITE_MICRO_BOLD_LABEL));
    _amount = addChild(make<Label>(Theme::BLUE_LARGE_SPACED_LABEL));
    _presalePrice = addPriceLine("OLD_PRICE_TITLE", partOf(_area, WAS_LINE));
    _saving = addPriceLine("SAVINGS_TITLE", partOf(_area, SAVE_LINE));
    addButtons();
}

// The separators and the title are final here. The returned label is still empty, and
// setWeeklyDeal fills it.
Ref<Label> DealoftheWeek::addPriceLine(std::string_view titleId, const Rect& line) {
    for (const Anchor side : {Anchor::LEFT, Anchor::RIGHT}) {
        addPicture(*this, Resource::GFX_SHOP_SEPARATOR, partOf(line, DOTS), side);
    }
    addText(*this, Theme::BLUE_SMALL_BOLD_LEFT_LABEL, StringData::getString(titleId), partOf(line, LINE_TITLE),
            Anchor::LEFT);
    return addChild(make<Label>(Theme::REAL_WHITE_SMALL_BOLD_LEFT_LABEL));
}

void DealoftheWeek::addButtons() {
    const auto addButton = [this](const Rect& place) {
        const auto button = addChild(make<Button>(Theme::WHITE_TINY_BOLD_LEFT_LABEL_INVISIBLE_BUTTON));
        stretchOver(*button, partOf(_area, place));
        return button;
    };
    addPicture(*this, Resource::GFX_COMMON_BUTTON_DIVIDER, partOf(_area, DIVIDER));

    const auto redeem = addButton(REDEEM_BUTTON);
    redeem->setLabel(StringData::getString("REDEEM_CODE"));
    listen(*redeem, Button::TRIGGERED, RedeemHelper::launchPlatformRedeemPage);

    _buy = addButton(BUY_BUTTON);
    // The item is read at the press, not when the handler is made, so a new deal needs no new
    // listener.
    listen(*_buy, Button::TRIGGERED, [this] { ShopHelper::Instance().purchaseItem(_item); });
}

void DealoftheWeek::setWeeklyDeal(const ChipPackageData& deal) {
    _item = deal.item;
    showText(*_description, deal.itemDescription, partOf(_area, DESCRIPTION));
    showText(*_amount, amountOf(_item), partOf(_area, AMOUNT));
    _buy->setLabel(StringData::getString("BUY") + " " + deal.shownPrice());

    // A deal that names no former price counts as half price.
    const double now = toNumber(deal.price);
    // Only a former price above zero is used. A price of 5 without one gives 10 as the old price
    // and $5.00 as the saving; with a former price of 20 the saving is $15.00.
    const std::string was = toNumber(deal.presalePrice) > 0 ? deal.presalePrice : numberText(2 * now);
    // The value's place is a part of the line, which is itself a part of the panel. In a panel 100
    // wide the line starts at 20 and is 60 wide, so the value starts at 20 + 0.45 * 60 = 47.
    const auto valueOf = [this](const Rect& line) { return partOf(partOf(_area, line), LINE_VALUE); };
    showText(*_presalePrice, "$" + was, valueOf(WAS_LINE), Anchor::RIGHT);
    // Worked out from the old price as shown, so that the two lines agree.
    showText(*_saving, fmt::format("${:.2f}", toNumber(was) - now), valueOf(SAVE_LINE), Anchor::RIGHT);
}

} // namespace fennimar

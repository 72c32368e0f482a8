/*
 * Builds the left column in init and then asks ShopHelper for the catalogue. The rest waits for
 * onShopData, which fills both panels and sets the tabs. From then on a change of tab changes the
 * deal on the left. The catalogue is read from ShopHelper at each use, so no copy here can grow
 * stale.
 */
#include "rewards/shop/Popup_Shop.h"

#include "platform/core/Trace.h"
#include "rewards/shop/DealoftheWeek.h"
#include "rewards/shop/EliteDeal.h"
#include "rewards/shop/Screen_Shop_ItemList.h"
#include "rewards/shop/ShopHelper.h"
#include "shell/Kernel.h"
#include "shell/text/StringData.h"

namespace fennimar {

namespace {

// Of the stage's height.
constexpr double SHOP_TITLE_WIDTH = 0.437;
constexpr double PANEL_GAP = 0.004;

/// Of the left column's height.
constexpr double ELITE_HEIGHT = 0.688;

// Takes the left column off an area. On a stage 1000 high the column is 437, so an area from 0
// that is 1000 wide becomes one from 437 that is 563 wide.
Rect besideColumn(const Rect& area) {
    const double column = SHOP_TITLE_WIDTH * Kernel::stageHeight;
    return {area.x + column, area.y, area.width - column, area.height};
}

const ShopData& catalogue() {
    return ShopHelper::Instance().shopData();
}

} // namespace

Rect Popup_Shop::SHOP_TITLE_AREA() {
    return besideColumn(TITLE_AREA());
}

Rect Popup_Shop::SHOP_CONTENT_AREA() {
    return besideColumn(CONTENT_AREA_NO_BUTTONS());
}

Popup_Shop::Popup_Shop(Callback<> paymentSuccessCallback)
    : _paymentSuccessCallback(*this, std::move(paymentSuccessCallback)) {
    // Set before init, which works out the width of the left column from the content area.
    _titleArea = SHOP_TITLE_AREA();
    _contentArea = SHOP_CONTENT_AREA();
}

void Popup_Shop::init() {
    YoltBasePopup::init();
    const Rect inner = CONTENT_AREA_NO_TITLE_NO_BUTTONS();
    const double width = _contentArea.x - inner.x;
    const double eliteHeight = ELITE_HEIGHT * inner.height;
    // The deal gets what the elite panel and the gap leave. With an inner area from 0 that is 900
    // high and a stage of 1000, it starts at 619.2 + 4 = 623.2 and is 276.8 high.
    const double dealTop = inner.y + eliteHeight + PANEL_GAP * Kernel::stageHeight;
    _eliteDeal = addChild(make<EliteDeal>(width, eliteHeight));
    _eliteDeal->setPosition(inner.x, inner.y);
    _weeklyDeal = addChild(make<DealoftheWeek>(width, inner.bottom() - dealTop));
    _weeklyDeal->setPosition(inner.x, dealTop);

    ShopHelper& shop = ShopHelper::Instance();
    listen(shop, ShopHelper::PURCHASE_SUCCESS, [this] { _paymentSuccessCallback(); });
    // The load comes last, because its handler needs both panels to exist.
    shop.loadShopData(guarded(&Popup_Shop::onShopData));
}

// The cross comes with the tabs, so they are set after a failed load too.
void Popup_Shop::onShopData(bool success) {
    // A failure is only traced, and the panels are filled from what ShopHelper holds.
    if (!success) trace("Popup_Shop: the catalogue could not be refreshed");
    _eliteDeal->setBenefits(catalogue().eliteBenefits);
    _eliteDeal->setElitePackages(catalogue().eliteSubscriptionPackages);
    offerFirstOf(catalogue().bigDealChipPackages);

    using Page = Screen_Shop_ItemList;
    setTabs({
        {.label = StringData::getString("SHOP_CHIPS_TITLE"),
         .changeHandler = guarded(&Popup_Shop::onChipsSelected),
         .screen = screenOf<Page>(Page::Type::CHIPS)},
        {.label = StringData::getString("SHOP_BULLION_TITLE"),
         .changeHandler = guarded(&Popup_Shop::onBullionSelected),
         .screen = screenOf<Page>(Page::Type::BULLION)},
    });
}

void Popup_Shop::onChipsSelected() {
    offerFirstOf(catalogue().bigDealChipPackages);
}

void Popup_Shop::onBullionSelected() {
    offerFirstOf(catalogue().bigDealBullionPackages);
}

void Popup_Shop::offerFirstOf(const ChipPackageDataContainer& deals) {
    // Only the first deal is shown, and an empty list leaves the panel as it was.
    if (!deals.empty()) _weeklyDeal->setWeeklyDeal(deals.front());
}

} // namespace fennimar

/*
 * Builds the rows of the package lists and the part of a row that follows its amount. The two
 * factories differ only in the icon; makeRow connects each row to the pool of accessories that
 * Screen_Shop_ItemList installs. The constructor lays out the fixed parts once and keeps the bonus
 * and price areas, which update needs whenever it places new texts.
 */
#include "rewards/shop/ShopPackageListAccessory.h"

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/lists/ItemRenderer.h"
#include "rewards/shop/Popup_Shop.h"
#include "rewards/shop/ShopPackageData.h"
#include "shell/Kernel.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "style/theme/Recipes.h"
#include "ui/ViewParts.h"
#include "ui/controls/FlashingLabel.h"
#include "ui/lists/AccessoryPool.h"

namespace fennimar {

namespace {

// Of the stage's height.
constexpr double HEIGHT = 0.098;
// The width that columnWidth sets aside for the price. It exceeds BUY_WIDTH, the width drawn, by
// 0.009 of the stage's height, which stays free at the row's end.
constexpr double BUY_COLUMN = 0.149;
constexpr double BUY_WIDTH = 0.14;
constexpr double COLUMN_MARGIN = 0.015;
constexpr double GAP = 0.01;

Ref<ItemRenderer> makeRow(std::string_view icon) {
    const auto row = make<ItemRenderer>(Theme::SHOP_PACKAGE_LIST_DEFAULT_LIST_ITEM_RENDERER);
    // The icon's name is captured as a view, so the characters behind it must outlive the row.
    row->setIconTextureFunction([icon](const ListItem&) { return Kernel::texture(icon); });
    row->setAccessoryFunction(AccessoryPool<ShopPackageListAccessory>::takeFor<ShopPackageData>);
    return row;
}

} // namespace

Ref<ItemRenderer> ShopPackageListAccessory::chipPackageItemRendererFactory() {
    return makeRow(Resource::GFX_SUPPORT_CHIPS_7);
}

Ref<ItemRenderer> ShopPackageListAccessory::bullionPackageItemRendererFactory() {
    return makeRow(Resource::GFX_SHOP_BULLION_ICON);
}

double ShopPackageListAccessory::columnWidth() {
    // With a stage height of 1000 and 1049 left beside the scroll bar, 149 go to the price and
    // each column gets 300.
    return (Popup_Shop::SHOP_CONTENT_AREA().width - styles::scrollBarWidth() - BUY_COLUMN * Kernel::stageHeight) / 3;
}

ShopPackageListAccessory::ShopPackageListAccessory() {
    const double unit = Kernel::stageHeight;
    // With columns of 300 and a stage height of 1000, the highlight spans 0 to 285, the bonus 295
    // to 580, the divider 580 to 600 and the price 600 to 740. The margin and the gaps thus add up
    // so that the price starts after exactly two columns; change them together.
    const Rect highlightArea{0, 0, columnWidth() - COLUMN_MARGIN * unit, HEIGHT * unit};
    _bonusArea = highlightArea.movedBy({highlightArea.width + GAP * unit, 0});
    const Rect dividerArea{_bonusArea.right(), 0, 2 * GAP * unit, HEIGHT * unit};
    const Rect buyArea{dividerArea.right(), 0, BUY_WIDTH * unit, HEIGHT * unit / 2};
    // The row's right edge touches the list's scroll bar, so the price keeps a full gap from it.
    _priceArea = buyArea.movedBy({0, buyArea.height}).inset(GAP * unit, 0);

    _highlight = addChild(make<FlashingLabel>(Theme::CUSTOM_COLOUR_MEDIUM_BOLD_FLASHING_LABEL));
    stretchOver(*_highlight, highlightArea);
    _bonusItems = addChild(make<Label>(Theme::BLUE_SMALL_BOLD_TIGHT_LABEL));
    addPicture(*this, Resource::GFX_COMMON_BUTTON_DIVIDER, dividerArea);
    addText(*this, Theme::BLUE_MEDIUM_BOLD_LABEL, StringData::getString("BUY"), buyArea, Anchor::BOTTOM);
    _price = addChild(make<Label>(Theme::BLACK_MEDIUM_BOLD_LABEL));

    setSize(buyArea.right(), HEIGHT * unit);
    setTouchable(false);
}

// Accessories are reused for other rows, so whatever depends on the package must be set here on
// each call, even when its text is empty.
void ShopPackageListAccessory::update(const ShopPackageData& row) {
    const ChipPackageData& package = row.package;
    _highlight->setText(package.highlight);
    _highlight->setColour(package.highlightColour);
    showText(*_bonusItems, package.item.bonusItemsString(), _bonusArea);
    showText(*_price, package.shownPrice(), _priceArea, Anchor::TOP);
}

} // namespace fennimar

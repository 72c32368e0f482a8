/*
 * Registers styles for package rows and their icons, a flashing label, two kinds of button and a
 * layout group. Each setter changes the control it is given in place, and those that start from a
 * shared recipe call it first, so that their own settings go on top. The row setter makes its icon
 * loaders under a name that is registered here too, so the row and its icon have to be changed
 * together.
 */
#include "platform/kit/Button.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/LayoutGroup.h"
#include "platform/kit/lists/ItemRenderer.h"
#include "rewards/shop/ShopPackageListAccessory.h"
#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"
#include "ui/controls/FlashingLabel.h"

namespace fennimar::styles {

using namespace TextFormat;

namespace {

constexpr Size PACKAGE_ICON{0.07, 0.075};
/// At their full strength the stripes swallow the blue text.
constexpr double STRIPE_ALPHA = 0.3;

void setShopPackageRow(ItemRenderer& row) {
    const double left = ofHeight(0.02);
    tableListBg(row);
    // The alpha goes to whatever skin the row holds at this point, so this has to follow
    // `tableListBg`.
    row.skin()->setAlpha(STRIPE_ALPHA);
    row.setHorizontalAlign(HorizontalAlign::LEFT);
    row.setPadding(ofHeight(0.044), 0);
    row.setPaddingLeft(left);
    row.setGap(left / 2);
    row.setAccessoryGap(left / 4);
    // Reads the accessory gap back from the row, so the gap has to be set before this. At a stage
    // height of 1000 the left padding is 20, the accessory gap 5 and the icon 70, which leaves the
    // label the column's width less 95.
    const double labelWidth =
        ShopPackageListAccessory::columnWidth() - left - row.accessoryGap() - ofHeight(PACKAGE_ICON.width);
    row.setLabelFactory(bitmapText(DEFAULT_FONT_BLACK_MEDIUM_BOLD_LEFT, {.fit = Fit::WRAP, .width = labelWidth}));
    row.setIconLoaderFactory([] { return make<ImageLoader>(Theme::SHOP_PACKAGE_ICON_LOADER); });
}

void setShopPackageIconLoader(ImageLoader& loader) {
    loader.setSize(PACKAGE_ICON * ofHeight(1));
}

void setFlashingLabel(FlashingLabel& label) {
    label.setTextRendererFactory(bitmapText(DEFAULT_FONT_BLACK_MEDIUM_BOLD, {.fit = Fit::WRAP}));
}

void setDealButton(Button& button) {
    button.setSkin(invisibleSkin());
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_TINY_BOLD_TIGHT, {.fit = Fit::WRAP}));
}

void setBonusCardButton(Button& button) {
    setButtonStyle_DownShrinkButton(button);
    // Works on skins that the button already has, so the view has to set them before this style
    // runs.
    sliceSkins(button);
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_MEDIUM_BOLD_TIGHT, {.fit = Fit::WRAP}));
}

void setDaysInARowGroup(LayoutGroup& group) {
    group.setArrangement({.verticalAlign = VerticalAlign::CENTER});
}

} // namespace

void registerRewardStyles() {
    Styles<ItemRenderer>::add(Theme::SHOP_PACKAGE_LIST_DEFAULT_LIST_ITEM_RENDERER, setShopPackageRow);
    Styles<ImageLoader>::add(Theme::SHOP_PACKAGE_ICON_LOADER, setShopPackageIconLoader);
    Styles<FlashingLabel>::add(Theme::CUSTOM_COLOUR_MEDIUM_BOLD_FLASHING_LABEL, setFlashingLabel);
    Styles<Button>::add(Theme::WHITE_TINY_BOLD_LEFT_LABEL_INVISIBLE_BUTTON, setDealButton);
    Styles<Button>::add(Theme::BONUS_CARD_OBJECT_BUTTON, setBonusCardButton);
    Styles<LayoutGroup>::add(Theme::DAYS_IN_A_ROW_LAYOUT_GROUP, setDaysInARowGroup);
}

} // namespace fennimar::styles

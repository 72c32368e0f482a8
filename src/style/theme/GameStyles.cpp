/*
 * Dresses the gift shop's cells, pictures and button, and the track of the cashier's slider.
 * registerGameStyles files each recipe under a Theme name, by which a control finds it. A gift
 * cell joins two recipes: setGiftCell makes its picture loader under the name that setGiftPicture
 * is filed under, so the loader gets its size there. What depends on the gift itself is left to
 * callbacks on the cell.
 */
#include "game/gifts/GiftData.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/lists/ItemRenderer.h"
#include "shell/text/MoneyUtil.h"
#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"
#include "ui/controls/FallbackButton.h"

namespace fennimar::styles {

using namespace TextFormat;

namespace {

constexpr double GIFT_CELL_SIDE = 0.2;
constexpr double GIFT_PICTURE_SIDE = 0.115;
constexpr double GIFT_LINE_HEIGHT = 0.028;

void setCashierSliderTrack(Button& track) {
    // The two round ends take all but a sliver of the picture.
    const auto skin = picture("main/common/Slider_BG");
    // With a skin 200 wide the inset is about 99.95 a side, which leaves a middle of 0.1 to
    // stretch. Dividing by exactly 2 would leave no middle at all.
    skin->setNineSliceGrid(skin->localBounds().inset(skin->width() / 2.001, skin->height() / 6));
    track.setSkin(skin);
    track.setHeight(ofHeight(0.068));
}

void setGiftShopButton(FallbackButton& button) {
    setButtonStyle_ButtonPanelButton(button);
    button.setIconPosition(IconPosition::RIGHT);
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_LARGE_BOLD, {.fit = Fit::CUT}));
}

/// Runs for each item that the cell is given, so it also sets whatever else depends on the item.
Ref<Texture> dressGiftCell(ItemRenderer& cell, Image& skin, const GiftData& gift) {
    // Comes before the early return, so a blank item sets the flag too.
    cell.setTouchable(gift.isGift());
    if (gift.isBlank()) return nullptr;

    auto look = texture(gift.isGift() ? "main/common/Border_Unselected" : "main/gift_shop/Gifts_Triangle_Box");
    // One image serves gift after gift, so the grid is cleared as well as set; a grid left over
    // from a framed gift would otherwise slice the triangle box.
    skin.setNineSliceGrid(gift.isGift() ? std::optional(thirdsGrid(*look)) : std::nullopt);
    return look;
}

void setGiftCell(ItemRenderer& cell) {
    setDefaultListItemRendererStyles(cell);
    cell.setSize(ofHeight(GIFT_CELL_SIDE), ofHeight(GIFT_CELL_SIDE));
    const auto skin = sliced("main/common/Border_Unselected");
    cell.setItemSkin(skin, [&cell, &skin = *skin](const GiftData& gift) { return dressGiftCell(cell, skin, gift); });

    // Needs the padding that setDefaultListItemRendererStyles has set above. At a stage height of
    // 1000 a line is 200 - 2 * 3 = 194 wide and 28 high.
    const TextOptions line{.fit = Fit::CUT,
                           .width = ofHeight(GIFT_CELL_SIDE) - 2 * cell.padding().left,
                           .height = ofHeight(GIFT_LINE_HEIGHT)};
    cell.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_TINY_BOLD_TIGHT, line));

    cell.setIconLoaderFactory([] { return make<ImageLoader>(Theme::GIFT_LIST_IMAGE_LOADER); });
    cell.setIconSourceFunction(&GiftData::giftUrl);
    cell.setIconPosition(IconPosition::TOP);

    cell.setAccessoryLabelFactory(bitmapText(DEFAULT_FONT_GOLD_TINY_BOLD_TIGHT, line));
    cell.setAccessoryLabelFunction(
        [](const GiftData& gift) { return gift.isGift() ? MoneyUtil::chips(gift.price()) : ""; });
    cell.setAccessoryPosition(IconPosition::BOTTOM);
}

void setGiftPicture(ImageLoader& loader) {
    loader.setSize(ofHeight(GIFT_PICTURE_SIDE), ofHeight(GIFT_PICTURE_SIDE));
}

} // namespace

void registerGameStyles() {
    Styles<Button>::add(Theme::TABLE_CASHIER_SLIDER_TRACK, setCashierSliderTrack);
    Styles<FallbackButton>::add(Theme::GIFT_SHOP_BUTTON_PANEL_BUTTON, setGiftShopButton);
    Styles<ItemRenderer>::add(Theme::GIFT_LIST_DEFAULT_LIST_ITEM_RENDERER, setGiftCell);
    Styles<ImageLoader>::add(Theme::GIFT_LIST_IMAGE_LOADER, setGiftPicture);
}

} // namespace fennimar::styles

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

void setCashierSliderTrack(Button& track) {
    // The two round ends take all but a sliver of the picture.
    const auto skin = picture("main/common/Slider_BG");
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
Ref<Texture> dressGiftCell(ItemRenderer& cell, const GiftData& gift) {
    cell.setTouchable(gift.isGift());
    cell.setLabelOffset(0, ofHeight(gift.isGift() ? 0.025 : -0.0285));
    if (gift.isBlank()) return nullptr;
    return texture(gift.isGift() ? "main/common/Border_Unselected" : "main/gift_shop/Gifts_Triangle_Box");
}

void setGiftCell(ItemRenderer& cell) {
    setDefaultListItemRendererStyles(cell);
    cell.setItemSkin(sliced("main/common/Border_Unselected"),
                     [&cell](const GiftData& gift) { return dressGiftCell(cell, gift); });
    cell.setLabelFactory(bitmapText(DEFAULT_FONT_BLUE_TINY_BOLD_TIGHT,
                                    {.fit = Fit::CUT, .width = ofHeight(0.144), .height = ofHeight(0.025)}));

    cell.setIconLoaderFactory([] { return make<ImageLoader>(Theme::GIFT_LIST_IMAGE_LOADER); });
    cell.setIconSourceFunction(&GiftData::giftUrl);
    cell.setIconPosition(IconPosition::TOP);
    cell.setIconOffset(0, ofHeight(0.02));

    cell.setAccessoryLabelFactory(
        bitmapText(DEFAULT_FONT_WHITE_TINY_BOLD_TIGHT, {.width = ofHeight(0.154), .height = ofHeight(0.025)}));
    cell.setAccessoryLabelFunction(
        [](const GiftData& gift) { return gift.isGift() ? MoneyUtil::chips(gift.price()) : ""; });
    cell.setAccessoryPosition(IconPosition::BOTTOM);
    cell.setAccessoryOffset(0, ofHeight(0.035));
}

void setGiftPicture(ImageLoader& loader) {
    loader.setSize(ofHeight(0.1), ofHeight(0.1));
}

} // namespace

void registerGameStyles() {
    Styles<Button>::add(Theme::TABLE_CASHIER_SLIDER_TRACK, setCashierSliderTrack);
    Styles<FallbackButton>::add(Theme::GIFT_SHOP_BUTTON_PANEL_BUTTON, setGiftShopButton);
    Styles<ItemRenderer>::add(Theme::GIFT_LIST_DEFAULT_LIST_ITEM_RENDERER, setGiftCell);
    Styles<ImageLoader>::add(Theme::GIFT_LIST_IMAGE_LOADER, setGiftPicture);
}

} // namespace fennimar::styles

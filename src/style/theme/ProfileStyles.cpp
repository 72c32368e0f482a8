/*
 * Styles the profile screens: buttons, the trophy list with its tiles, friend tiles and the rows
 * of the blocked list. A trophy tile works through two layers: its source callback picks a style
 * name for the picture loader according to the trophy, and the recipe filed under that name sets
 * the transparency. Friend tiles and blocked rows give bitmap and device text the same width, so a
 * name has equal room in either.
 */
#include "platform/kit/ImageLoader.h"
#include "platform/kit/lists/ListBase.h"
#include "social/buddies/BlockedListAccessory.h"
#include "social/buddies/FriendData.h"
#include "social/profile/TrophyData.h"
#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"
#include "ui/controls/FallbackDefaultListItemRenderer.h"
#include "ui/lists/ListItemRendererWithLayerOrder.h"

namespace fennimar::styles {

using namespace TextFormat;

namespace {

constexpr double LOCKED_ALPHA = 0.2;

void setBlueLabelButton(Button& button) {
    button.setLabelFactory(bitmapText(DEFAULT_FONT_BLUE_MEDIUM_BOLD));
}

void setProfileBigButton(Button& button) {
    button.setIconPosition(IconPosition::TOP);
    button.setVerticalAlign(VerticalAlign::TOP);
    button.setGap(ofHeight(0.016));
    button.setWordWrap(true);
    button.setLabelFactory(bitmapText(DEFAULT_FONT_BLUE_SMALL_BOLD));
}

void setTrophyList(ListBase& list) {
    setListStyles_VerticalTiledList(list);
    setListStyles_DarkScrollBar(list);

    // A tile is as high as its picture, and its name hangs in the gap below.
    ListLayout layout = list.listLayout();
    // At a stage height of 1000 this leaves 80 under a picture, enough for the tile's gap of 8 and
    // a name 36 high. The bottom padding gets the same value, or the names in the last line would
    // have too little room. The six columns and the gap between them stay, as the layout is read
    // back and changed.
    layout.lineGap = layout.padding.bottom = ofHeight(0.08);
    list.setListLayout(layout);
}

void setTrophyTile(ListItemRendererWithLayerOrder& tile) {
    tile.setToggle(true);
    tile.setHorizontalAlign(HorizontalAlign::LEFT);
    tile.setVerticalAlign(VerticalAlign::TOP);
    tile.setLayoutOrder(LayoutOrder::LABEL_ACCESSORY_ICON);
    tile.setIconPosition(IconPosition::TOP);
    tile.setGap(ofHeight(0.008));
    tile.setAccessoryPosition(IconPosition::MANUAL);
    // The name is as wide as the picture above it and wraps within that width.
    tile.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_SMALL_BOLD,
                                    {.fit = Fit::WRAP, .width = TrophyData::pictureSide(), .height = ofHeight(0.036)}));
    tile.setIconLoaderFactory(imageLoaderBorderFactory);
    tile.setIconSourceFunction([&tile](const TrophyData& trophy) {
        ImageLoader& picture = tile.iconLoader();
        // The callback runs again when the tile shows another trophy, so the names are reset
        // before one is added. Otherwise a loader could carry the locked and the unlocked name at
        // once.
        picture.setStyleName(Theme::IMAGE_LOADER_BORDER);
        picture.addStyleName(trophy.unlocked ? Theme::UNLOCKED_TROPHY_IMAGE_LOADER : Theme::LOCKED_TROPHY_IMAGE_LOADER);
        return trophy.iconSource();
    });
}

void setBuddyTile(FallbackDefaultListItemRenderer& tile) {
    const TextOptions name{.fit = Fit::CUT, .width = ofHeight(FriendData::AVATAR_SIDE)};
    tile.setToggle(true);
    tile.setIconPosition(IconPosition::TOP);
    tile.setGap(ofHeight(0.01));
    tile.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_SMALL_BOLD, name));
    tile.setFallbackLabelFactory(deviceText(DEVICE_FONT_WHITE_TINY_BOLD, name));
}

void setThumbsToggle(ToggleButton& button) {
    const double height = ofHeight(0.084);
    button.setIcon(pictureOfHeight("main/profile/Thumb_Icon_2", height));
    button.setIcon(pictureOfHeight("main/profile/Thumb_Icon", height), ControlState::SELECTED);
}

void setBlockedRow(FallbackDefaultListItemRenderer& row) {
    const double margin = ofHeight(0.014);
    const double left = ofHeight(0.044);
    const double picture = ofHeight(FriendData::AVATAR_SIDE);

    tableListBg(row);
    row.setHorizontalAlign(HorizontalAlign::LEFT);
    // With a picture of 100 and a margin of 14 the row is 128 high, so the picture fits exactly
    // between the upper and lower margin.
    row.setHeight(picture + 2 * margin);
    row.setPadding(margin, 0);
    // Must follow setPadding, which has just set the left side to 0 along with the right.
    row.setPaddingLeft(left);
    row.setGap(margin);
    row.setAccessoryGap(0);

    // Gives the name what is left between the picture and the accessory's first column. If that
    // column starts at 400, then 400 - 44 - 100 - 14 = 242 remain. The terms mirror the padding,
    // picture and gap used above, so a change to one of those belongs here too.
    const TextOptions name{.width = BlockedListAccessory::columnLeft(0) - left - picture - margin};
    row.setLabelFactory(bitmapText(DEFAULT_FONT_BLACK_MEDIUM_BOLD, name));
    row.setFallbackLabelFactory(deviceText(DEVICE_FONT_BLACK_MEDIUM_BOLD, name));
}

} // namespace

void registerProfileStyles() {
    Styles<Button>::add(Theme::BLUE_LABEL_BUTTON, setBlueLabelButton);
    Styles<Button>::add(Theme::PROFILE_BIG_BUTTON, setProfileBigButton);

    Styles<ListBase>::add(Theme::TROPHY_VERTICAL_TILED_LIST, setTrophyList);
    Styles<ListItemRendererWithLayerOrder>::add(Theme::TROPHY_LIST_LIST_DEFAULT_LIST_ITEM_RENDERER, setTrophyTile);
    // Full opacity is stated outright because a loader may have shown a locked trophy before, and
    // would otherwise stay at LOCKED_ALPHA.
    Styles<ImageLoader>::add(Theme::UNLOCKED_TROPHY_IMAGE_LOADER, [](ImageLoader& picture) { picture.setAlpha(1); });
    Styles<ImageLoader>::add(Theme::LOCKED_TROPHY_IMAGE_LOADER,
                             [](ImageLoader& picture) { picture.setAlpha(LOCKED_ALPHA); });

    Styles<FallbackDefaultListItemRenderer>::add(Theme::FRIENDS_LIST_LIST_DEFAULT_LIST_ITEM_RENDERER, setBuddyTile);
    Styles<FallbackDefaultListItemRenderer>::add(Theme::BLOCKED_LIST_DEFAULT_LIST_ITEM_RENDERER, setBlockedRow);
    Styles<ToggleButton>::add(Theme::THUMBS_UP_DOWN_TOGGLE_BUTTON, setThumbsToggle);
}

} // namespace fennimar::styles

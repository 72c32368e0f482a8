/*
 * Registers the looks of leaderboard tabs and lists, invite rows, troubleshooting and feature
 * rows, and messages that open and close. Row setters work out text widths from the list that owns
 * the row, so a row must belong to a list before its style runs. They set paddings and gaps first
 * and read them back for those widths, which makes the order of the calls matter. Sizes are shares
 * of the stage, the reference width or a popup's page, and some come from the accessory classes
 * that sit beside the text.
 */
#include "platform/display/Layout.h"
#include "platform/kit/ImageLoader.h"
#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"
#include "shell/popups/YoltBasePopup.h"
#include "social/inbox/MessageContent.h"
#include "social/invites/InviteData.h"
#include "social/support/FeatureData.h"
#include "social/support/FeatureListAccessory.h"
#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"
#include "ui/lists/List.h"
#include "ui/lists/ListItemRendererWithExtra.h"

namespace fennimar::styles {

using namespace TextFormat;

namespace {

/// That fraction of the height of a tabbed popup's page.
double ofPage(double fraction) {
    return fraction * YoltBasePopup::CONTENT_AREA_NO_BUTTONS().height;
}

void setLeaderboardTabs(ToggleButton& tab) {
    tab.setSkin(picture("main/leaderboard/LeaderBoard_Btn"));
    tab.setSize(0.135 * Kernel::referenceScreenWidth, ofHeight(0.054));
    // The icon is optional. Its height and its offset below are shares of the tab's own size, so
    // the tab has to be sized first: at a stage height of 1000 the tab is 54 high and the icon
    // 40.5.
    if (DisplayObject* icon = tab.icon()) fitHeight(*icon, 0.75 * tab.height());
    // Widely spaced letters measure narrower than they look.
    tab.setLabelOffset(-1, 0);
    tab.setIconOffset(-0.04 * tab.width(), 0);
    tab.setLabelFactory(bitmapText(LEADERBOARD_TAB_NORMAL, {.selected = &LEADERBOARD_TAB_SELECTED}));
}

void setLeaderboardFilters(ToggleButton& tab) {
    const double side = ofHeight(0.047);
    tab.setSize(side, side);
    for (const ControlState state : {ControlState::UP, ControlState::SELECTED}) {
        // A state without an icon is passed over, and both icons fill the whole square.
        if (DisplayObject* icon = tab.icon(state)) icon->setSize(side, side);
    }
}

void setLeaderboardList(ListBase& list) {
    // An item is taken to be 47 wide for every 83 of height, so a list 166 high reckons with items
    // 94 wide.
    list.setListLayout(
        {.direction = Direction::HORIZONTAL, .gap = 0.06 * list.height(), .typicalWidth = 47.0 / 83 * list.height()});
}

void setLeaderboardFlagButton(Button& button) {
    const auto frame = texture("main/leaderboard/Profile_Country_Icon");
    // Shares of the frame's width and height, used both for the slices and for the padding, so
    // that the content stays inside the border. A frame of 90 by 80 gives 10 on every side.
    const Size borders{1.0 / 9, 1.0 / 8};
    button.setSkin(nineSlice(frame, Rect::ofSize(frame->size()), borders));
    button.setPadding(borders.height * frame->height(), borders.width * frame->width());
}

void setInviteRow(FallbackDefaultListItemRenderer& row) {
    tableListBg(row);
    row.setHorizontalAlign(HorizontalAlign::LEFT);
    row.setIconFunction(&InviteData::avatar);
    row.setGap(ofHeight(0.029));
    row.setAccessoryGap(0);
    row.setPadding(ofHeight(0.014));
    row.setPaddingRight(ofHeight(0.044));
    // The padding and the gap are read back from the row, so they have to be set above. At a stage
    // height of 1000 the name gets the list's width less 388, 58 of padding and 29 of gap, and
    // less the scroll bar's room but for 2. Both label factories take this width, so a name is cut
    // at the same place in either font.
    const double nameWidth =
        row.owner()->width() - ofHeight(0.388) - row.padding().horizontal() - row.gap() - (scrollBarWidth() - 2);
    row.setLabelFactory(bitmapText(DEFAULT_FONT_BLACK_MEDIUM_BOLD_LEFT, {.width = nameWidth}));
    row.setFallbackLabelFactory(deviceText(DEVICE_FONT_BLACK_SMALL_BOLD_LEFT, {.width = nameWidth}));
}

void setTroubleshootList(ListBase& list) {
    const double gap = ofHeight(0.044);
    setListStyles_DarkScrollBar(list);
    list.setListLayout(
        {.gap = gap, .padding = {.top = gap, .bottom = gap}, .horizontalAlign = HorizontalAlign::JUSTIFY});
}

void setTroubleshootRow(ItemRenderer& row) {
    const double margin = ofHeight(0.014);
    row.setSkin(invisibleSkin());
    row.setHorizontalAlign(HorizontalAlign::LEFT);
    row.setGap(margin);
    row.setPaddingLeft(margin);
    // The scroll bar's room is added on the right, so that the text wraps clear of the bar.
    row.setPaddingRight(margin + scrollBarWidth());
    row.setIconPosition(IconPosition::TOP);
    row.setWordWrap(true);
    row.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_TINY_LEFT, {.fit = Fit::WRAP}));
    row.setIconLabelFactory(bitmapText(DEFAULT_FONT_BLUE_SMALL_BOLD_LEFT, {.fit = Fit::WRAP}));
}

void setFeatureRow(ItemRenderer& row) {
    row.setHorizontalAlign(HorizontalAlign::LEFT);
    row.setVerticalAlign(VerticalAlign::TOP);
    row.setIconTextureFunction(&FeatureData::picture);
    row.setIconLoaderFactory([] {
        auto loader = imageLoaderBorderFactory();
        // The side and the margins come from the accessory's constants, so a change there moves
        // this row too.
        loader->setSize(ofPage(FeatureListAccessory::ICON_SIDE), ofPage(FeatureListAccessory::ICON_SIDE));
        return loader;
    });
    row.setPaddingLeft(ofPage(FeatureListAccessory::MARGIN));
    row.setGap(ofPage(FeatureListAccessory::MARGIN));
}

void setMessageList(ListBase& list) {
    const double gap = ofHeight(0.016);
    setListStyles_VerticalList(list);
    setListStyles_DarkScrollBar(list);
    list.setListLayout({.gap = gap, .padding = {gap, gap, gap, gap}, .horizontalAlign = HorizontalAlign::JUSTIFY});
}

void setMessageRowTexts(ListItemRendererWithExtra& row) {
    // What the sender and the title have to share. The two fractions add up to 1, so a room of
    // 1000 gives 283 and 717; change them together, or the texts overlap or leave a hole.
    const double room = row.owner()->width() - row.padding().left - row.accessoryGap() - ofPage(0.262);
    const TextOptions sender{.width = 0.283 * room};
    const TextOptions title{.width = 0.717 * room};
    row.setLabelFactory(bitmapText(DEFAULT_FONT_BLUE_MEDIUM_BOLD_LEFT, sender));
    row.setFallbackLabelFactory(deviceText(DEVICE_FONT_BLUE_SMALL_BOLD_LEFT, sender));
    row.setAccessoryLabelFactory(bitmapText(DEFAULT_FONT_WHITE_MEDIUM_BOLD_LEFT, title));
    row.setFallbackAccessoryLabelFactory(deviceText(DEVICE_FONT_WHITE_SMALL_BOLD_LEFT, title));
}

void setMessageRow(ListItemRendererWithExtra& row) {
    // Makes a function that picks a texture by the row's state at the time of each call, so
    // opening or closing the row changes the answer. It holds the row by reference, which works
    // because the row itself keeps the function. The names are held as views, so they have to be
    // literals or other text that outlives the row.
    const auto bySelection = [&row](std::string_view open, std::string_view closed) {
        return [&row, open, closed](const ListItem&) { return texture(row.isSelected() ? open : closed); };
    };
    row.setToggle(true);
    row.setLayoutOrder(LayoutOrder::LABEL_ACCESSORY_ICON);
    row.setHorizontalAlign(HorizontalAlign::LEFT);
    row.setItemSkin(sliced("main/messages/Message_Selected"),
                    bySelection("main/messages/Message_Selected", "main/messages/Message_Unselected"));
    row.setIconTextureFunction(bySelection("main/messages/Gold_Arrow_Up", "main/messages/Gold_Arrow"));
    // This name is registered with `setNothing` among the shell's styles, which keeps the default
    // loader style off the arrow.
    row.setIconLoaderFactory([] { return make<ImageLoader>(Theme::AVATAR_IMAGE_LOADER); });
    row.setIconPosition(IconPosition::RIGHT);

    row.setPaddingTop(ofHeight(0.045));
    row.setPaddingBottom(ofHeight(0.045));
    row.setExtraGap(ofHeight(0.045));
    row.setPaddingLeft(ofPage(MessageContent::MARGIN));
    row.setAccessoryGap(ofPage(MessageContent::MARGIN));
    row.setGap(ofPage(0.101));
    row.setMinHeight(ofHeight(0.18));
    // Comes last because it reads the left padding and the accessory gap set above.
    setMessageRowTexts(row);
}

} // namespace

void registerSocialStyles() {
    Styles<ToggleButton>::add(Theme::LEADERBOARD_TABS, setLeaderboardTabs);
    Styles<ToggleButton>::add(Theme::LEADERBOARD_FILTERS, setLeaderboardFilters);
    Styles<ListBase>::add(Theme::LEADERBOARD_LIST, setLeaderboardList);
    Styles<ItemRenderer>::add(Theme::LEADERBOARD_DEFAULT_LIST_ITEM_RENDERER, setNothing);
    Styles<Button>::add(Theme::LEADERBOARD_FLAG_BUTTON, setLeaderboardFlagButton);

    Styles<FallbackDefaultListItemRenderer>::add(Theme::INVITE_LIST_DEFAULT_LIST_ITEM_RENDERER, setInviteRow);

    Styles<ListBase>::add(Theme::TROUBLESHOOT_LIST, setTroubleshootList);
    Styles<ItemRenderer>::add(Theme::TROUBLESHOOT_LIST_DEFAULT_LIST_ITEM_RENDERER, setTroubleshootRow);
    Styles<ItemRenderer>::add(Theme::FEATURES_LIST_DEFAULT_LIST_ITEM_RENDERER, setFeatureRow);

    Styles<ListBase>::add(Theme::MESSAGE_LIST, setMessageList);
    Styles<ListItemRendererWithExtra>::add(Theme::MESSAGE_LIST_DEFAULT_LIST_ITEM_RENDERER, setMessageRow);
}

} // namespace fennimar::styles

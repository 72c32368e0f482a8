/*
 * Registers the looks of the lists around a table: the strip of buttons with its scroll bar,
 * dealers' tables, muted users, chat lines and quick replies. Most list setters measure the list
 * when they run, so the view has to size it first. The dark vertical lists share one base setter,
 * and the chat and quick reply lists then lay their own columns over it. Some rows are registered
 * with `setNothing`, which leaves their look to their own class or view.
 */
#include "platform/kit/lists/ListBase.h"
#include "shell/Kernel.h"
#include "style/Resource.h"
#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"
#include "table/side/mute/MuteUserListAccessory.h"
#include "ui/controls/FallbackButton.h"
#include "ui/lists/ScrollBar.h"
#include "ui/text/HyperlinkTextFieldTextRenderer.h"

namespace fennimar::styles {

using namespace TextFormat;

namespace {

/// Of the strip's width: between its buttons, and at its ends.
constexpr double STRIP_GAP = 0.075;
/// Of the reference width.
constexpr double MUTE_NAME_WIDTH = 0.158;
/// Of the stage's height: a mute row's content, and what it leaves clear above and below.
constexpr double MUTE_ROW_CONTENT = 0.03;
constexpr double MUTE_ROW_INSET = 0.01;

// The named style stands in for the default button style, and the skin is put on after it so that
// the part can be seen.
Ref<Button> stripBarPart(std::string_view skin, double height) {
    auto part = make<Button>(Theme::INVISIBLE_BUTTON);
    part->setSkin(sliced(skin));
    part->setHeight(height);
    return part;
}

/// The step buttons are unseen, and only keep the track from the strip's ends.
Ref<ScrollBar> stripScrollBar(double height, double margin) {
    using enum ScrollBar::Part;
    // Holds the measures by value, since the bar may call this after `stripScrollBar` has
    // returned. The spacers take no touches, so a tap on them does not step the list.
    const auto spacer = [=] {
        auto button = make<Button>(Theme::INVISIBLE_BUTTON);
        button->setSize(margin, height);
        button->setTouchable(false);
        return button;
    };
    auto bar = make<ScrollBar>();
    bar->setBackgroundSkin(invisibleSkin());
    bar->setHeight(height);
    bar->setPartFactory(DECREMENT_BUTTON, spacer);
    bar->setPartFactory(INCREMENT_BUTTON, spacer);
    bar->setPartFactory(MINIMUM_TRACK, [=] { return stripBarPart(Resource::GFX_TABLE_MENU_SCROLL_BAR_BG, height); });
    bar->setPartFactory(THUMB, [=] { return stripBarPart(Resource::GFX_TABLE_MENU_SCROLL_BAR_THUMB, height); });
    return bar;
}

void setBottomBarButtonList(ListBase& list) {
    // The same gap serves between the buttons and at both ends: 30 in a strip 400 wide. The bottom
    // padding is twice the bar's height, so a strip 100 high keeps 20 clear for a bar of 10.
    const double gap = STRIP_GAP * list.width();
    list.setListLayout({
        .direction = Direction::HORIZONTAL,
        .gap = gap,
        .padding = {.right = gap, .bottom = 0.2 * list.height(), .left = gap},
        .verticalAlign = VerticalAlign::CENTER,
    });
    list.setScrollPolicy(ScrollPolicy::ON);
    list.setFixedScrollBar(true);
    // The height and the gap are fixed now and copied into the factory, so a bar made later still
    // has the measures that the list had when it was styled.
    list.setScrollBarFactory([height = 0.1 * list.height(), gap] { return stripScrollBar(height, gap); });
}

void setDealersTablesList(ListBase& list) {
    // Four columns have three gaps, which together take a fifth of the width. A list 300 wide gets
    // gaps of 20 and has 60 left for each column.
    list.setListLayout({.columns = 4, .gap = 0.2 * list.width() / 3});
    list.setScrollPolicy(ScrollPolicy::OFF);
}

void setTableKingList(ListBase& list) {
    list.setListLayout({.horizontalAlign = HorizontalAlign::CENTER});
    list.setScrollPolicy(ScrollPolicy::OFF);
}

// Used as it stands for muted users, and as the base of the chat and quick reply lists, so a
// change here reaches all three.
void setDarkVerticalList(ListBase& list) {
    setListStyles_VerticalList(list);
    setListStyles_DarkScrollBar(list);
}

void setMuteUserRow(ItemRenderer& row) {
    alternateDarkBgDefaultListItemRenderer(row);
    row.setHorizontalAlign(HorizontalAlign::LEFT);
    row.setPaddingLeft(MuteUserListAccessory::INDENT * Kernel::referenceScreenWidth);
    row.setPaddingTop(ofHeight(MUTE_ROW_INSET));
    row.setPaddingBottom(ofHeight(MUTE_ROW_INSET));
    // The insets count twice: 0.03 + 2 * 0.01 is 0.05 of the stage's height. At 1000 the row is 50
    // high, with 10 clear above and below and 30 for its content.
    row.setHeight(ofHeight(MUTE_ROW_CONTENT + 2 * MUTE_ROW_INSET));
}

void setMuteUserToggle(ToggleButton& toggle) {
    const double width = ofHeight(0.034);
    toggle.setIcon(pictureOfWidth(Resource::GFX_MUTE_USERS_TOGGLE_OFF, width));
    toggle.setIcon(pictureOfWidth(Resource::GFX_MUTE_USERS_TOGGLE_ON, width), ControlState::SELECTED);
    // The height follows from the picture's proportions, so it is read from the icon, which has to
    // be set first. An icon of 34 by 17 answers to touches over 68 by 34.
    toggle.setMinTouchSize(2 * width, 2 * toggle.icon()->height());
}

// One limit for both colours of name, so that they are cut at the same width. At a reference width
// of 1000 a name may take 158, and a longer one ends in "...", as the default fit has it.
TextOptions muteNameRoom() {
    return {.maxWidth = MUTE_NAME_WIDTH * Kernel::referenceScreenWidth};
}

void setMuteUserWhiteLabelButton(FallbackButton& button) {
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_TINY_BOLD_TIGHT_LEFT, muteNameRoom()));
    button.setFallbackLabelFactory(deviceText(DEVICE_FONT_WHITE_MINI_BOLD_TIGHT_LEFT, muteNameRoom()));
}

void setMuteUserGoldLabelButton(FallbackButton& button) {
    button.setLabelFactory(bitmapText(DEFAULT_FONT_GOLD_TINY_BOLD_TIGHT_LEFT, muteNameRoom()));
}

/// Justified rows, with the same gap between them and all round.
ListLayout spacedColumns(int columns, double gap) {
    return {
        .columns = columns,
        .gap = gap,
        .padding = {gap, gap, gap, gap},
        .horizontalAlign = HorizontalAlign::JUSTIFY,
    };
}

void setChatList(ListBase& list) {
    setDarkVerticalList(list);
    list.setListLayout(spacedColumns(1, ofHeight(0.008)));
}

/// A line leaves room for the scroll bar whether or not there is one, so that it wraps the same way throughout.
void setChatRow(ItemRenderer& row) {
    row.setHorizontalAlign(HorizontalAlign::LEFT);
    row.setVerticalAlign(VerticalAlign::TOP);
    row.setWordWrap(true);
    row.setLabelFactory([&row] {
        auto renderer = make<HyperlinkTextFieldTextRenderer>(DEVICE_FONT_WHITE_SMALL_LEFT);
        // Measured when the renderer is made, not when the style runs, so the row must be in its
        // list by then. At a stage height of 1000 the text is 44 narrower than the list.
        renderer->setWidth(row.owner()->width() - (ofHeight(0.046) - 2));
        return renderer;
    });
}

void setQuickReplyList(ListBase& list) {
    setDarkVerticalList(list);
    list.setListLayout(spacedColumns(2, ofHeight(0.007)));
}

/// One height for all, with room for two lines.
void setQuickReplyRow(ItemRenderer& row) {
    setButtonStyle_DownShrinkButton(row);
    row.setSkin(sliced(Resource::GFX_LEADERBOARD_BUTTON));
    row.setHeight(ofHeight(0.11));
    // No padding above or below, so the whole of the fixed height is there for the text.
    row.setPadding(0, ofHeight(0.015));
    row.setWordWrap(true);
    row.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_LARGE_BOLD, {.fit = Fit::WRAP}));
}

} // namespace

void registerTablePanelStyles() {
    Styles<ListBase>::add(Theme::BOTTOM_BAR_BUTTON_LIST, setBottomBarButtonList);
    Styles<ItemRenderer>::add(Theme::BOTTOM_BAR_BUTTON_LIST_ITEM_RENDERER, setNothing);

    Styles<ListBase>::add(Theme::DEALERS_TABLES_LIST, setDealersTablesList);
    Styles<ItemRenderer>::add(Theme::DEALER_TABLE_SELECT_LIST_ITEM_RENDERER, setNothing);
    Styles<Button>::add(Theme::DEALER_TABLE_SELECT_BUTTON, setButtonStyle_DownShrinkButton);

    Styles<ListBase>::add(Theme::TABLE_KING_LIST, setTableKingList);
    Styles<ItemRenderer>::add(Theme::TABLE_KING_LIST_ITEM_RENDERER, setNothing);

    Styles<ListBase>::add(Theme::MUTE_USERS_LIST, setDarkVerticalList);
    Styles<ItemRenderer>::add(Theme::MUTE_USER_LIST_DEFAULT_LIST_ITEM_RENDERER, setMuteUserRow);
    Styles<ToggleButton>::add(Theme::MUTE_USER_TOGGLE_BUTTON, setMuteUserToggle);
    Styles<FallbackButton>::add(Theme::MUTE_USER_WHITE_LABEL_BUTTON, setMuteUserWhiteLabelButton);
    Styles<FallbackButton>::add(Theme::MUTE_USER_GOLD_LABEL_BUTTON, setMuteUserGoldLabelButton);

    Styles<ListBase>::add(Theme::CHAT_LIST, setChatList);
    Styles<ItemRenderer>::add(Theme::CHAT_LIST_DEFAULT_LIST_ITEM_RENDERER, setChatRow);
    Styles<ListBase>::add(Theme::QUICK_REPLY_LIST, setQuickReplyList);
    Styles<ItemRenderer>::add(Theme::QUICK_REPLY_DEFAULT_LIST_ITEM_RENDERER, setQuickReplyRow);
}

} // namespace fennimar::styles

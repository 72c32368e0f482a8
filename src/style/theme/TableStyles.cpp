/*
 * Registers the looks of a table's action buttons and radios, its raise bar, its seat and waiting
 * list buttons, the friend and like toggles and the menu row. One function builds the four action
 * styles, which differ in label margin and text format. The raise bar changes the place and height
 * that the view gave it, so that style relies on the view's layout and must run once for a bar.
 * The other setters put skins and labels on top of the shared press effect or straight on the
 * control.
 */
#include "platform/kit/LayoutGroup.h"
#include "platform/kit/Radio.h"
#include "platform/kit/Slider.h"
#include "shell/Kernel.h"
#include "style/Resource.h"
#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"
#include "table/actions/RaiseBarThumb.h"

namespace fennimar::styles {

namespace {

using namespace Resource;
using namespace TextFormat;

/// What an action's label leaves free of its control's width: on a button it grows with the pictures' scale, on a
/// radio it shrinks.
constexpr double ACTION_LABEL_MARGIN = 18;

// At an asset scale of 4 this gives 18 and at 2 it gives 9; the radio's margin goes the other way,
// with 4.5 at 4 and 9 at 2.
double buttonLabelMargin() {
    return ACTION_LABEL_MARGIN * Kernel::assetScale / 4;
}

double radioLabelMargin() {
    return ACTION_LABEL_MARGIN / Kernel::assetScale;
}

void setActionsRow(LayoutGroup& row) {
    row.setPadding(0.025 * row.width());
    row.setArrangement({.gap = 0.015 * row.width(),
                        .horizontalAlign = HorizontalAlign::CENTER,
                        .verticalAlign = VerticalAlign::CENTER,
                        .distribute = true});
}

/// The label takes its width from the padding, since the row shares out its own anew at every request.
auto actionButton(double (*margin)(), const TextFormat::Entry& format, const TextFormat::Entry* selected = nullptr) {
    // The margin is passed as a function so that the asset scale is read when a button is styled
    // and not at registration. The formats are held by reference and by pointer, so they must
    // outlive the registered style, as the named constants do. Half the margin goes to each side.
    return [margin, &format, selected](Button& button) {
        setButtonStyle_DownShrinkButton(button);
        sliceSkins(button);
        button.setPadding(0, margin() / 2);
        button.setLabelFactory(bitmapText(format, {.fit = Fit::SHRINK, .selected = selected}));
        button.setWordWrap(true);
    };
}

void setRaiseBar(Slider& bar) {
    bar.setDirection(Direction::VERTICAL);
    bar.setTrackFactory([] {
        auto track = make<Button>();
        track->setSkin(sliced(GFX_RAISE_ACTION_SCROLL_BAR_BG));
        return track;
    });
    bar.setThumbFactory([&bar] {
        auto thumb = make<RaiseBarThumb>();
        thumb->setSkin(picture(GFX_RAISE_ACTION_SCROLL_BAR_THUMB));
        // A thumb starts at the bar's present value, so that it does not have to wait for the next
        // change to show it.
        thumb->updateValue(bar.value());
        return thumb;
    });

    // The thumb travels over the whole span that the view gave, and the track covers the middle of it.
    const double overhang = 0.05 * bar.height();
    // In a bar 400 high the overhang is 20: the track shrinks to 360 and moves down by 20, and the
    // negative padding lets the thumb run 20 past each end, over the full 400. The overhang has to
    // be measured before the height changes, and a second run would shrink the bar again.
    bar.setEndPadding(-overhang);
    bar.setY(bar.y() + overhang);
    bar.setHeight(bar.height() - 2 * overhang);
}

void setSitButton(Button& button) {
    setButtonStyle_DownShrinkButton(button);
    button.setSkin(sliced(GFX_TABLE_PROFILE_USER_DETAILS_PLAYER_BG));
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_MEDIUM_BOLD));
}

void setWaitingListButton(Button& button) {
    setButtonStyle_DownShrinkButton(button);
    button.setSkin(sliced(GFX_CENTRAL_PANEL_WAIT_BUTTON));
    // The label is held to the button's height, so the view has to size the button first.
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_SMALL_BOLD_TIGHT, {.height = button.height()}));
    button.setPadding(0, 0.1 * button.width());
    button.setWordWrap(true);
}

void setFriendToggle(ToggleButton& toggle) {
    toggle.setSkin(picture(GFX_TABLE_PROFILE_FRIEND_BUTTON));
    toggle.setSkin(picture(GFX_TABLE_PROFILE_FRIEND_BUTTON_GREEN), ControlState::SELECTED);
    toggle.setSkin(picture(GFX_TABLE_PROFILE_FRIEND_BUTTON_GREY), ControlState::DISABLED);
    // The same grey as above, so a disabled toggle looks alike whether it is selected or not.
    toggle.setSkin(picture(GFX_TABLE_PROFILE_FRIEND_BUTTON_GREY), ControlState::SELECTED_DISABLED);
}

void setLikeToggle(ToggleButton& toggle) {
    toggle.setSkin(picture(GFX_TABLE_PROFILE_LIKE_BUTTON));
    toggle.setSkin(picture(GFX_TABLE_PROFILE_UNLIKE_BUTTON), ControlState::SELECTED);
}

void setMenuRow(LayoutGroup& row) {
    const double spacing = 0.05 * Kernel::referenceScreenWidth;
    row.setPadding(0, spacing);
    row.setArrangement({.gap = spacing});

    const auto background = picture(GFX_GAME_ROOM_OPTIONS_BG);
    // The grid starts at the left edge and takes the full height, so the left 68 of a picture 100
    // wide stretch while the right 32 keep their width.
    background->setNineSliceGrid(Rect{0, 0, 0.68 * background->width(), background->height()});
    row.setBackgroundSkin(background);
}

} // namespace

void registerTableStyles() {
    const auto& white = DEFAULT_FONT_WHITE_TINY_BOLD_TIGHT;
    Styles<LayoutGroup>::add(Theme::TABLE_ACTIONS_BUTTON_LAYOUT_GROUP, setActionsRow);
    Styles<Button>::add(Theme::TABLE_ACTIONS_BUTTON, actionButton(buttonLabelMargin, white));
    Styles<Button>::add(Theme::TABLE_ACTIONS_BUTTON_BLACK_TEXT,
                        actionButton(buttonLabelMargin, ACTION_BUTTON_BLACK_TEXT));
    Styles<Radio>::add(Theme::TABLE_ACTIONS_RADIO, actionButton(radioLabelMargin, white));
    Styles<Radio>::add(Theme::TABLE_ACTIONS_RADIO_BLACK_TEXT,
                       actionButton(radioLabelMargin, white, &ACTION_BUTTON_BLACK_TEXT));
    Styles<Slider>::add(Theme::TABLE_ACTION_RAISE_BAR_SLIDER, setRaiseBar);

    Styles<Button>::add(Theme::TABLE_SIT_BUTTON, setSitButton);
    Styles<Button>::add(Theme::WAITING_LIST_BUTTON, setWaitingListButton);
    Styles<ToggleButton>::add(Theme::TABLE_USER_FRIEND_TOGGLE, setFriendToggle);
    Styles<ToggleButton>::add(Theme::TABLE_USER_LIKE_TOGGLE, setLikeToggle);
    Styles<LayoutGroup>::add(Theme::GAME_ROOM_OPTIONS_LAYOUT_GROUP, setMenuRow);
}

} // namespace fennimar::styles

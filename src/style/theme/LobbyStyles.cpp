/*
 * Dresses the lobby: the carousel of games, its buttons, and the rows of the table, private room
 * and buddy lists. Table rows share the template setTableRow, which takes column widths from the
 * accessory class given as its argument; setPrivateRoomRow then adds device text with the same
 * widths. Several sizes are read from LobbyMenu, Kernel, the control or its owner while a recipe
 * runs, so these must be settled beforehand.
 */
#include <algorithm>

#include "lobby/buddies/FriendOnlineData.h"
#include "lobby/buddies/FriendsOnlineListAccessory.h"
#include "lobby/menu/LobbyMenu.h"
#include "lobby/menu/LobbyMenuData.h"
#include "lobby/privaterooms/PrivateRoomListAccessory.h"
#include "lobby/tables/HoldEmTableListAccessory.h"
#include "lobby/tables/TournamentTableListAccessory.h"
#include "platform/kit/lists/SpinnerList.h"
#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"
#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"
#include "ui/lists/DataGrid.h"
#include "ui/lists/ListItemRendererWithExtra.h"

namespace fennimar::styles {

using namespace TextFormat;

namespace {

// One line of the table that setCarouselEntry searches to turn an entry's lobby value into its
// picture. Both views must point to text that lives as long as the program, as literals do.
struct GameKindPicture {
    std::string_view kind;
    std::string_view picture;
};

constexpr GameKindPicture GAME_KIND_PICTURES[] = {
    {"HOLD_EM", Resource::GFX_LOBBY_BUTTON_HOLD_EM},         {"HEADS_UP", Resource::GFX_LOBBY_BUTTON_HEADS_UP},
    {"TOURNAMENT", Resource::GFX_LOBBY_BUTTON_TOURNAMENT},   {"ELITE", Resource::GFX_LOBBY_BUTTON_ELITE},
    {"ALL_IN_FOLD", Resource::GFX_LOBBY_BUTTON_ALL_IN_FOLD}, {"FAST", Resource::GFX_LOBBY_BUTTON_FAST},
};

void setCarousel(SpinnerList& carousel) {
    // The gap comes from the width the carousel has at this moment, so a later change of width
    // does not alter it.
    carousel.setListLayout({.direction = Direction::HORIZONTAL, .gap = LobbyMenu::entryGap(carousel.width())});
}

void setCarouselEntry(ItemRenderer& entry) {
    const double side = LobbyMenu::entrySize();
    setButtonStyle_DownShrinkButton(entry);
    entry.setSize(side, side);
    // An entry 300 wide moves its accessory by 99 along both axes.
    entry.setAccessoryOffset(0.33 * side, 0.33 * side);
    entry.setItemSkin(make<Image>(), [](const LobbyMenuData& data) -> Ref<Texture> {
        const auto* found = std::ranges::find(GAME_KIND_PICTURES, data.lobby, &GameKindPicture::kind);
        // A kind that the table does not list gets no texture and is not treated as an error. A
        // new kind therefore needs a line in GAME_KIND_PICTURES before its entry shows a picture.
        return found == std::end(GAME_KIND_PICTURES) ? nullptr : texture(found->picture);
    });
}

void setPlayButton(Button& button) {
    setButtonStyle_DownShrinkButton(button);
    // The picture's height follows the carousel entries at a fifth of their side, so entries of
    // 300 give a picture 60 high.
    button.setSkin(pictureOfHeight(Resource::GFX_LOBBY_BUTTON_PLAY_NOW, 0.2 * LobbyMenu::entrySize()));
}

void setBottomBarButton(Button& button) {
    const double side = 0.66 * Kernel::bottomBar.height;
    setButtonStyle_DownShrinkButton(button);
    button.setSize(side, side);
}

void setSettingButton(Button& button) {
    button.setHorizontalAlign(HorizontalAlign::LEFT);
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_TINY_LEFT));
}

void setRedButton(Button& button) {
    const auto skin = sliced("main/common/Blue_button");
    // Fixes the height of the skin and not of the button. The share is the one that
    // setButtonHeightTextInput starts from, 94 at a stage height of 1000.
    skin->setHeight(ofHeight(0.094));
    button.setSkin(skin);
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_LARGE_TIGHT));
}

void setRedButtonSmallLabel(Button& button) {
    setRedButton(button);
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_MEDIUM_BOLD_TIGHT));
}

/// The text of one of the two columns that a row of a table grid draws itself.
template <class Accessory>
TextOptions column(const ItemRenderer& row, std::size_t index, Fit fit) {
    // The row must already belong to a grid, since its owner is used without a check. Column
    // widths count as shares of the row: 0.4 of a row 600 wide gives 240. A column without a width
    // yields 0, and an index past the last column throws.
    const double rowWidth = DataGrid::rowWidthFor(row.owner()->width());
    return {.fit = fit, .width = Accessory::columns().at(index).width.value_or(0) * rowWidth};
}

// Lays out the first two columns of a table row as its label and its icon label, so the accessory
// class must define at least two. FIT decides both the row's word wrap and how the two texts are
// fitted, which keeps them in step.
template <class Accessory, Fit FIT = Fit::WRAP>
void setTableRow(ListItemRendererWithExtra& row) {
    tableListBg(row);
    row.setHorizontalAlign(HorizontalAlign::LEFT);
    row.setPadding(ofHeight(0.045), 0);
    row.setExtraGap(ofHeight(0.022));
    row.setIconPosition(IconPosition::RIGHT);
    row.setWordWrap(FIT == Fit::WRAP);
    row.setLabelFactory(bitmapText(DEFAULT_FONT_BLACK_MEDIUM_BOLD, column<Accessory>(row, 0, FIT)));
    row.setIconLabelFactory(bitmapText(DEFAULT_FONT_BLACK_MEDIUM_BOLD, column<Accessory>(row, 1, FIT)));
}

void setPrivateRoomRow(ListItemRendererWithExtra& row) {
    using Accessory = PrivateRoomListAccessory;
    setTableRow<Accessory, Fit::CUT>(row);
    // Uses the same column widths as the bitmap text, so a row takes up the same room whichever of
    // the two texts it shows.
    row.setFallbackLabelFactory(deviceText(DEVICE_FONT_BLACK_SMALL_BOLD, column<Accessory>(row, 0, Fit::CUT)));
    row.setFallbackIconLabelFactory(deviceText(DEVICE_FONT_BLACK_SMALL_BOLD, column<Accessory>(row, 1, Fit::CUT)));
}

void setBuddyRow(FallbackDefaultListItemRenderer& row) {
    const std::vector<HeaderData> columns = FriendsOnlineListAccessory::columns();
    // Splits what the picture leaves of the first column into equal halves. At a stage height of
    // 1000 a column of 127 gives (127 - 87) / 2 = 20, and 20 + 87 + 20 brings the name to the
    // start of the second column. The first column has to be wider than the picture, or the margin
    // turns negative. Widths are plain lengths here, not shares as in setTableRow.
    const double besidePicture = (columns.at(0).width.value_or(0) - ofHeight(0.087)) / 2;
    const TextOptions name{.width = columns.at(1).width};
    alternateBgDefaultListItemRenderer(row);
    row.setLayoutOrder(LayoutOrder::LABEL_ACCESSORY_ICON);
    row.setHorizontalAlign(HorizontalAlign::LEFT);
    row.setIconFunction(&FriendOnlineData::avatar);
    row.setPaddingLeft(besidePicture);
    row.setGap(besidePicture);
    row.setAccessoryGap(0);
    row.setLabelFactory(bitmapText(DEFAULT_FONT_BLACK_MEDIUM_BOLD, name));
    row.setFallbackLabelFactory(deviceText(DEVICE_FONT_BLACK_SMALL_BOLD, name));
}

} // namespace

void registerLobbyStyles() {
    Styles<SpinnerList>::add(Theme::LOBBY_MENU_SPINNER_LIST, setCarousel);
    Styles<ItemRenderer>::add(Theme::LOBBY_MENU_DEFAULT_LIST_ITEM_RENDERER, setCarouselEntry);
    Styles<Button>::add(Theme::TABLE_LIST_BUTTON, setPlayButton);
    Styles<Button>::add(Theme::BOTTOM_BAR_BUTTON, setBottomBarButton);
    Styles<Button>::add(Theme::SETTING_BUTTON, setSettingButton);
    Styles<Button>::add(Theme::RED_BUTTON, setRedButton);
    Styles<Button>::add(Theme::RED_BUTTON_SMALL_LABEL, setRedButtonSmallLabel);

    using TableRows = Styles<ListItemRendererWithExtra>;
    // Each accessory supplies both the style name and the columns, so its rows cannot be
    // registered with another table's widths by changing just one of the two.
    TableRows::add(HoldEmTableListAccessory::ROW_STYLE, setTableRow<HoldEmTableListAccessory>);
    TableRows::add(TournamentTableListAccessory::ROW_STYLE, setTableRow<TournamentTableListAccessory>);
    TableRows::add(PrivateRoomListAccessory::ROW_STYLE, setPrivateRoomRow);
    Styles<FallbackDefaultListItemRenderer>::add(Theme::FRIENDS_ONLINE_LIST_DEFAULT_LIST_ITEM_RENDERER, setBuddyRow);
}

} // namespace fennimar::styles

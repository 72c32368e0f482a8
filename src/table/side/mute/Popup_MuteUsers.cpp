/*
 * Lists the other people in the room, players before spectators, with a toggle for each thing that
 * can be muted, and above them a toggle that sets a whole column. The list and _users share the
 * same row objects, so a change made through one is seen by the other. A tap goes to BlockHelper,
 * whose change event updates the row and then the toggles in the title band. The rows are built
 * anew only when BlockHelper reports that it is initialised.
 */
#include "table/side/mute/Popup_MuteUsers.h"

#include <algorithm>

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/net/game/User.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"
#include "table/side/mute/MuteData.h"
#include "table/side/mute/MuteUserListAccessory.h"
#include "ui/lists/AccessoryPool.h"
#include "ui/lists/List.h"

namespace fennimar {

namespace {

/// Of the panel's height.
constexpr double BAND_HEIGHT = 0.136;
/// Of the band's height: its icons, and the middles of its two lines.
constexpr double ICON_HEIGHT = 0.24;
// Icons are centred on this line. At 0.24 of the band's height they reach from 0.17 to 0.41, which
// keeps them above the lower line.
constexpr double UPPER_LINE = 0.29;
constexpr double LOWER_LINE = 0.72;

constexpr int POOL_SIZE = 18;

/// A point of the title band above the place in the rows that is `left` of the reference width into their content.
Point inBand(const Rect& band, double left, double line) {
    // Adds the indent of the rows, so that a head stands over its column: the first one, at 0.19,
    // lands at 0.21 of the reference width from the band's left edge.
    return band.at({0, line}) + Point{(MuteUserListAccessory::INDENT + left) * Kernel::referenceScreenWidth, 0};
}

Ref<MuteData> rowOf(const User& user) {
    auto row = make<MuteData>(user.getVariable("realName"), user.getName());
    for (std::size_t column = 0; column < MUTE_COLUMNS.size(); ++column) {
        // The flags are a copy of the store's state at this moment; onMuteChange keeps them up to
        // date afterwards.
        row->muted[column] = BlockHelper::Instance().isItBlocked(MUTE_COLUMNS[column].setting, row->userId);
    }
    return row;
}

} // namespace

Popup_MuteUsers::Popup_MuteUsers(Callback<> onClose)
    : BaseGameRoomPopup(StringData::getString("MUTE_USERS_POPUP_TITLE"), std::move(onClose), BAND_HEIGHT) {}

void Popup_MuteUsers::init() {
    BaseGameRoomPopup::init();
    _close->setVisible(false);
    addTitles();
    // The column heads and the list have to exist before buildRows, which fills the list and then
    // sets the heads' state.
    for (std::size_t column = 0; column < MUTE_COLUMNS.size(); ++column) addColumnHead(column);

    _list = addChild(make<List>(Theme::MUTE_USERS_LIST));
    _list->setItemRendererFactory(MuteUserListAccessory::itemRendererFactory);
    _list->setSelectable(false);
    stretchOver(*_list, contentArea());
    AccessoryPool<MuteUserListAccessory>::install(*this, POOL_SIZE);
    buildRows();

    listen(BlockHelper::Instance(), BlockHelper::INITIALISED, &Popup_MuteUsers::buildRows);
    listen(BlockHelper::Instance(), BlockHelper::SETTING_CHANGE, &Popup_MuteUsers::onMuteChange);
}

void Popup_MuteUsers::addTitles() {
    _title->setStyleName(Theme::WHITE_LARGE_TYPEWRITER_LABEL);
    _title->setExplicitWidth(std::nullopt);
    _title->setExplicitHeight(std::nullopt);
    place(*_title, inBand(titleArea(), 0, UPPER_LINE), Anchor::LEFT);

    const auto all =
        addChild(make<Label>(Theme::WHITE_SMALL_BOLD_TIGHT_LEFT_LABEL, StringData::getString("MUTE_USERS_ALL_TITLE")));
    place(*all, inBand(titleArea(), 0, LOWER_LINE), Anchor::LEFT);
}

void Popup_MuteUsers::addColumnHead(std::size_t column) {
    const auto toggle = _allToggles.emplace_back(addChild(MuteUserListAccessory::makeToggle()));
    place(*toggle, inBand(titleArea(), MUTE_COLUMNS[column].left, LOWER_LINE), Anchor::LEFT);
    listen(*toggle, Button::TRIGGERED, [this, column] { onAllToggle(column); });

    const auto icon = addChild(Kernel::image(MUTE_COLUMNS[column].icon));
    icon->setTouchable(false);
    fitHeight(*icon, ICON_HEIGHT * titleArea().height);
    // Takes its x from the toggle, which must be in place by now, and its y from the upper line.
    centreAt(*icon, {toggle->bounds().centre().x, titleArea().at({0, UPPER_LINE}).y});
}

void Popup_MuteUsers::buildRows() {
    // Both are emptied together, because _users must hold just the user rows that the list shows.
    _users.clear();
    _list->dataProvider().clear();
    addGroup("MUTE_USERS_PLAYERS_TITLE", false);
    addGroup("MUTE_USERS_SPECTATORS_TITLE", true);
    updateAllToggles();
}

void Popup_MuteUsers::addGroup(std::string_view headingId, bool spectators) {
    const ServerConnection& connection = ServerConnection::Instance();
    ListCollection& rows = _list->dataProvider();
    bool hasHeading = false;
    for (const auto& [id, user] : connection.getUserList()) {
        // Leaves out the other group, and the player, who has no row of their own.
        if (user->isSpectator() != spectators || user->getName() == connection.getMyUserName()) continue;
        // The exchange gives false for the first match only, so the heading is added once, right
        // before the first user, and a group without users gets none.
        if (!std::exchange(hasHeading, true)) rows.add(make<MuteData>(StringData::getString(headingId)));
        rows.add(_users.emplace_back(rowOf(*user)));
    }
}

void Popup_MuteUsers::updateAllToggles() {
    for (std::size_t column = 0; column < _allToggles.size(); ++column) {
        const auto isMuted = [column](const Ref<MuteData>& user) { return user->muted[column]; };
        _allToggles[column]->setEnabled(!_users.empty());
        // The test for emptiness is needed because all_of is true for an empty range, which would
        // show an empty room as muted. With two of three users muted the toggle is unselected, and
        // a tap then mutes all three.
        _allToggles[column]->setSelected(!_users.empty() && std::ranges::all_of(_users, isMuted));
    }
}

void Popup_MuteUsers::onAllToggle(std::size_t column) {
    // Read once before the loop, since the changes that it causes can alter this toggle, and every
    // user has to get the same value.
    const bool muted = !_allToggles[column]->isSelected();
    for (const auto& user : _users) {
        BlockHelper::Instance().itIsBlocked(MUTE_COLUMNS[column].setting, user->userId, muted, true);
    }
}

void Popup_MuteUsers::onMuteChange(const MuteChange& change) {
    const auto user = std::ranges::find(_users, change.dbid, [](const Ref<MuteData>& row) { return row->userId; });
    // The store can report someone who has no row here, and then there is nothing to show.
    if (user == _users.end()) return;
    for (std::size_t column = 0; column < MUTE_COLUMNS.size(); ++column) {
        // A setting that has no column leaves the flags as they are.
        if (MUTE_COLUMNS[column].setting == change.setting) (*user)->muted[column] = change.value;
    }
    _list->dataProvider().updateItem(**user);
    updateAllToggles();
}

} // namespace fennimar

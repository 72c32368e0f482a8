/*
 * Shows a player's buddies as a selectable list, with buttons that act on the selected one.
 * `initialize` builds the views and then asks `FriendListStatus` for the list; `showBuddies` fills
 * the rows when `DATA_REFRESH` comes. Each change of selection runs `showSelection`, which shows
 * or hides the buttons and resizes the list to make room. Removal is a round trip:
 * `removeSelected` only sends the request, and the row goes when `onReply` sees the server's
 * "rBROK".
 */
#include "social/buddies/Screen_Profile_Friends.h"

#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "session/ServerConnection.h"
#include "shell/pictures/Avatar.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/popups/YoltBasePopup.h"
#include "shell/text/StringData.h"
#include "social/buddies/FriendListStatus.h"
#include "social/profile/GoldBorderIcon.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/controls/FallbackDefaultListItemRenderer.h"
#include "ui/lists/List.h"

namespace fennimar {

namespace {

// Places in the tab.
constexpr Anchor ADVICE_BOTTOM{0.5, 0.42};
constexpr Anchor SAMPLE_BUTTON_TOP{0.5, 0.47};

} // namespace

Screen_Profile_Friends::Screen_Profile_Friends(std::string userId, Callback<const FriendData&> onViewProfile)
    : _userId(std::move(userId)), _onViewProfile(*this, std::move(onViewProfile)) {}

void Screen_Profile_Friends::initialize() {
    addNoBuddiesView();
    addList();
    addButtons();
    // This reads both the list and the button panel, so it has to come after they are made.
    showSelection();

    FriendListStatus& status = FriendListStatus::Instance();
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Screen_Profile_Friends::onReply);
    // The listener is in place before the request goes out, so the answer cannot be missed.
    listen(status, FriendListStatus::DATA_REFRESH, &Screen_Profile_Friends::showBuddies);
    status.refresh(_userId);
}

void Screen_Profile_Friends::addNoBuddiesView() {
    _noBuddies = addChild(make<Sprite>());
    _noBuddies->setVisible(false);
    // The button in this view is only a picture of one: the whole view takes no touches and stays
    // hidden until the list turns out empty.
    _noBuddies->setTouchable(false);

    const auto advice = make<Label>(Theme::WHITE_MEDIUM_BOLD_LABEL, StringData::getString("NO_FRIENDS"));
    advice->setWidth(width());
    place(*_noBuddies->addChild(advice), localBounds().at(ADVICE_BOTTOM), Anchor::BOTTOM);

    const auto sample = make<Button>(Theme::PROFILE_BIG_BUTTON, StringData::getString("ADD_FRIEND"));
    sample->setIcon(make<GoldBorderIcon>(Resource::GFX_PROFILE_ADD_FRIEND));
    place(*_noBuddies->addChild(sample), localBounds().at(SAMPLE_BUTTON_TOP), Anchor::TOP);
}

void Screen_Profile_Friends::addList() {
    _list = addChild(make<List>(Theme::GIFT_VERTICAL_TILED_LIST));
    _list->setItemRendererType<FallbackDefaultListItemRenderer>();
    _list->setCustomItemRendererStyleName(Theme::FRIENDS_LIST_LIST_DEFAULT_LIST_ITEM_RENDERER);
    listen(*_list, List::CHANGE, &Screen_Profile_Friends::showSelection);
}

void Screen_Profile_Friends::addButtons() {
    std::vector<ButtonData> buttons{
        {StringData::getString("VIEW_PROFILE"), guarded(&Screen_Profile_Friends::viewSelected)}};
    // Removing is offered only on the player's own profile; on another player's the panel has the
    // one button.
    if (_userId == ServerConnection::Instance().getMyUserName()) {
        buttons.push_back({StringData::getString("REMOVE_FRIEND"), guarded(&Screen_Profile_Friends::removeSelected)});
    }
    _buttons = addChild(make<ButtonPanel>());
    _buttons->setButtons(std::move(buttons));
    _buttons->setSize(YoltBasePopup::BUTTON_AREA().size());
    placeIn(*_buttons, localBounds(), Anchor::BOTTOM_LEFT);
}

void Screen_Profile_Friends::showBuddies() {
    const auto& ids = FriendListStatus::Instance().getFriends();
    const auto& names = FriendListStatus::Instance().getFriendsName();

    std::vector<Ref<FriendData>> buddies;
    // The shorter list sets the count, so an id that came without a name gets no row: 3 ids with 2
    // names give 2 rows.
    for (std::size_t index = 0; index < std::min(ids.size(), names.size()); ++index) {
        buddies.push_back(make<FriendData>(ids[index], names[index]));
        // The picture does not open the profile here; that is left to the view button.
        buddies.back()->avatar->setOpensProfile(false);
    }
    _list->setDataProvider(buddies);
    _noBuddies->setVisible(buddies.empty());
}

void Screen_Profile_Friends::showSelection() {
    const auto* selected = _list->selectedItem<FriendData>();
    for (const auto& buddy : _list->dataProvider().items<FriendData>()) buddy->avatar->setSelected(buddy == selected);
    _buttons->setVisible(selected != nullptr);
    // With a selection the list ends where the button panel begins; without one it takes the full
    // height.
    _list->setSize(width(), selected ? _buttons->y() : height());
}

void Screen_Profile_Friends::onReply(const Reply& reply) {
    if (reply.name() != "rBROK") return;

    ListCollection& buddies = _list->dataProvider();
    for (const auto& buddy : buddies.items<FriendData>()) {
        if (buddy->userId != reply.text(2)) continue;
        buddies.remove(*buddy);
        // The selection is cleared so that the buttons have no removed buddy to act on.
        _list->setSelectedIndex(-1);
        _noBuddies->setVisible(buddies.isEmpty());
    }
}

void Screen_Profile_Friends::viewSelected() {
    // With nothing selected the pointer is null and the tap does nothing.
    if (const auto* buddy = _list->selectedItem<FriendData>()) _onViewProfile(*buddy);
}

void Screen_Profile_Friends::removeSelected() {
    if (const auto* buddy = _list->selectedItem<FriendData>()) sendToZone("sRB", Json::object({{"id", buddy->userId}}));
}

} // namespace fennimar

/*
 * Lays out the lobby's bottom row of buttons and connects each to what it opens. Four of them push
 * a popup; the fifth asks a guest to confirm and then restarts the login through `State_Connect`.
 * The constructor adds and spreads all five before `setFacebookUserState` takes the sign-in button
 * away from players who don't need it. That method can be called again later, when the kind of
 * user changes.
 */
#include "lobby/LobbyBottomBar.h"

#include "lobby/Popup_Settings.h"
#include "lobby/buddies/Popup_FriendsOnline.h"
#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/kit/LayoutGroup.h"
#include "platform/services/SocialNetwork.h"
#include "rewards/jackpots/Popup_Jackpots.h"
#include "session/SessionManager.h"
#include "session/states/State_Connect.h"
#include "shell/Kernel.h"
#include "shell/StateManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicConfirm.h"
#include "shell/text/StringData.h"
#include "social/leaderboard/Popup_Leaderboard.h"
#include "style/Resource.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

/// Of the band's height; its edge takes the rest.
constexpr double ROW_HEIGHT = 0.91;
/// Of the width that all five buttons leave free.
constexpr double GAP = 0.175;

// Makes a plain function for each popup type, which can be handed to `addButton` as its callback.
template <class Popup>
void open() {
    PopupManager::Instance().pushOnce<Popup>();
}

// Runs once the guest has agreed in the popup. The session is closed with its cookie kept, and the
// transition is marked before the new state is made.
void convertGuestAccount() {
    // Without the social network, the guest would be signed out into a login that cannot succeed.
    if (!socialNetwork().isSupported()) return;
    SessionManager& session = SessionManager::Instance();
    session.closeExistingUserSession(/*destroyCookie=*/false, /*convertingToFacebook=*/true);
    session.setTransitioningToFacebook(true);
    StateManager::Instance().switchState(make<State_Connect>());
}

} // namespace

// Static and without arguments, so the settings panel can pass it on as the callback of its own
// question.
void LobbyBottomBar::onFacebookClick() {
    PopupManager::Instance().push(make<Popup_BasicConfirm>(
        StringData::getString("FACEBOOK_CONVERT_TITLE"), StringData::getString("FACEBOOK_CONVERT_MESSAGE"),
        StringData::getString("YES"), StringData::getString("NO"), convertGuestAccount));
}

LobbyBottomBar::LobbyBottomBar()
    : Single("Lobby Bottom Bar is a singleton, please use Instance instead of constructor") {
    const Rect band = Rect::ofSize(Kernel::bottomBar.size());
    setPosition(Kernel::bottomBar.at(Anchor::TOP_LEFT));
    addChild(nineSlice(Kernel::texture(Resource::GFX_HEADER_BAR_BG), band));

    _row = addChild(make<LayoutGroup>());
    addButton(Resource::GFX_BOTTOM_BAR_ONLINE_FRIENDS_BUTTON, open<Popup_FriendsOnline>);
    addButton(Resource::GFX_BOTTOM_BAR_SETTINGS_BUTTON, open<Popup_Settings>);
    // These two are kept as members: the sign-in button because it comes and goes, the jackpots
    // button because it marks the place to which the other returns.
    _facebook = addButton(Resource::GFX_BOTTOM_BAR_FACEBOOK_BUTTON, onFacebookClick);
    _jackpots = addButton(Resource::GFX_BOTTOM_BAR_JACKPOTS_BUTTON, open<Popup_Jackpots>);
    addButton(Resource::GFX_BOTTOM_BAR_LEADERBOARD_BUTTON, open<Popup_Leaderboard>);
    // Has to come before the sign-in button may be removed: the gap is measured with all five in
    // the row, so it is the same for every player.
    spreadButtons(band);

    setFacebookUserState(SessionManager::Instance().isFacebookUser());
}

Ref<Button> LobbyBottomBar::addButton(const char* picture, Callback<> onTap) {
    auto button = _row->addChild(make<Button>(Theme::BOTTOM_BAR_BUTTON));
    button->setSkin(Kernel::image(picture));
    listen(*button, Button::TRIGGERED, std::move(onTap));
    return button;
}

void LobbyBottomBar::spreadButtons(const Rect& band) {
    Arrangement arrangement{.horizontalAlign = HorizontalAlign::CENTER, .verticalAlign = VerticalAlign::CENTER};
    _row->setArrangement(arrangement);
    // Lays the row out without a gap, so that its width is that of the buttons alone.
    _row->validate();
    // With a band of 1000 and buttons of 600 together, the gap is 0.175 * 400 = 70. Four gaps take
    // 280, and the remaining 120 is split between the two ends.
    arrangement.gap = GAP * (band.width - _row->width());
    _row->setArrangement(arrangement);
    // Setting the size earlier would spoil the measurement above, which needs the row's natural
    // width.
    _row->setSize(band.width, ROW_HEIGHT * band.height);
    placeIn(*_row, band, Anchor::BOTTOM);
}

// Can be repeated with the same value: the parent check keeps a button already in the row from
// being added twice. While it is out of the row, `_facebook` keeps it alive.
void LobbyBottomBar::setFacebookUserState(bool isFacebookUser) {
    if (isFacebookUser) {
        _facebook->removeFromParent();
    } else if (!_facebook->parent()) {
        _row->addChildAt(_facebook, _row->childIndex(*_jackpots));
    }
}

} // namespace fennimar

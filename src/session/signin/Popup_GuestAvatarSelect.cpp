/*
 * Lets a new guest pick one of the stock pictures and then has ConnectHelper create the account
 * under the name chosen before. The helper answers through events: success switches to the lobby,
 * and an error leads to the popup for failed logins.
 */
#include "session/signin/Popup_GuestAvatarSelect.h"

#include "lobby/State_Lobby.h"
#include "session/ConnectHelper.h"
#include "session/ServerHelper.h"
#include "session/WebRequests.h"
#include "session/signin/LoginNotices.h"
#include "session/states/State_AutoLogin.h"
#include "shell/StateManager.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/text/StringData.h"
#include "ui/controls/FallbackButton.h"

namespace fennimar {

namespace {

// These are positions in the list given to setButtons(), so the two must keep the same order.
enum ButtonIndex { SELECT, CANCEL };

} // namespace

Popup_GuestAvatarSelect::Popup_GuestAvatarSelect(std::string username) : _username(std::move(username)) {
    // Pictures are numbered from 1 up to and including the count: a count of 3 gives 1, 2 and 3.
    // The number is also the picture's id, which createAccount() passes on.
    for (int number = 1; number <= ServerHelper::Instance().avatarCount(); ++number) {
        _images.push_back(make<ImageSelectData>(number, WebRequests::guestAvatarUrl(number)));
    }
    setButtons({
        {StringData::getString("SELECT_AVATAR"), guarded(&Popup_GuestAvatarSelect::createAccount)},
        {StringData::getString("CANCEL")},
    });
}

void Popup_GuestAvatarSelect::createAccount() {
    _buttons->buttonAt(SELECT)->setEnabled(false);
    const ImageSelectData* picture = selectedImage();
    if (!picture) return;
    // With both buttons disabled, the player can neither send a second request nor cancel while
    // the account is being made.
    _buttons->buttonAt(CANCEL)->setEnabled(false);

    ConnectHelper& helper = ConnectHelper::Instance();
    // Both listeners are added before the request starts, so that an early answer is not missed.
    listen(helper, ConnectHelper::CONNECTION_SUCCESS,
           [] { StateManager::Instance().switchState(make<State_Lobby>()); });
    listen(helper, ConnectHelper::CONNECTION_ERROR, &Popup_GuestAvatarSelect::onConnectionError);
    helper.createGuestAccount(_username, picture->id());
}

void Popup_GuestAvatarSelect::onConnectionError() {
    // Drops the success listener as well. Otherwise a later login through the same shared helper
    // could still switch to the lobby from here.
    unlisten(ConnectHelper::Instance());
    // The gate signs the guest in if the web session got as far as storing them.
    LoginNotices::showFailed(State_AutoLogin::enter);
}

} // namespace fennimar

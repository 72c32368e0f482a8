/*
 * Starts the login and leaves the rest to the helper's events: success opens the lobby, an error
 * shows a notice whose action tries again in a new state with the same force flag.
 */
#include "session/states/State_Connect.h"

#include "lobby/State_Lobby.h"
#include "session/ConnectHelper.h"
#include "session/SessionManager.h"
#include "session/signin/LoginNotices.h"
#include "shell/StateManager.h"

namespace fennimar {

void State_Connect::init() {
    State_CommonLoading::init();

    ConnectHelper& helper = ConnectHelper::Instance();
    listen(helper, ConnectHelper::CONNECTION_SUCCESS,
           [] { StateManager::Instance().switchState(make<State_Lobby>()); });
    listen(helper, ConnectHelper::CONNECTION_ERROR, &State_Connect::onConnectionError);
    // Any one of the three asks for the social network; with none of them the argument is false.
    helper.login(_forceLoginWithFacebook || SessionManager::checkForFacebookSession() ||
                 SessionManager::Instance().transitioningToFacebook());
}

void State_Connect::onConnectionError() {
    // Later events of the helper must not switch states or add a second notice behind this one.
    unlisten(ConnectHelper::Instance());
    LoginNotices::showFailed(
        [force = _forceLoginWithFacebook] { StateManager::Instance().switchState(make<State_Connect>(force)); });
}

} // namespace fennimar

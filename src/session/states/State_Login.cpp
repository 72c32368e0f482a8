/*
 * Sets up the shared loading look, then pushes the popup that offers the sign-in choice.
 */
#include "session/states/State_Login.h"

#include "session/signin/Popup_FacebookLogin.h"
#include "shell/popups/PopupManager.h"

namespace fennimar {

void State_Login::init() {
    State_CommonLoading::init();
    PopupManager::Instance().push(make<Popup_FacebookLogin>());
}

} // namespace fennimar

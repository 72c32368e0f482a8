/*
 * Puts the pages for creating and joining a private room into one popup as two tabs, and gives
 * both pages one way to report errors. showError() is static and pushes a separate popup through
 * PopupManager, so a caller needs no pointer to this one.
 */
#include "lobby/privaterooms/Popup_PrivateRoom.h"

#include "lobby/privaterooms/Screen_PrivateRoom_Create.h"
#include "lobby/privaterooms/Screen_PrivateRoom_Join.h"
#include "platform/display/Image.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/text/StringData.h"

namespace fennimar {

void Popup_PrivateRoom::showError(std::string_view messageId, Callback<> onClose) {
    PopupManager::Instance().push(make<Popup_BasicError>(StringData::getString("JOIN_PRIVATE_ROOM_ERROR_TITLE"),
                                                         StringData::getString(messageId), std::move(onClose)));
}

Popup_PrivateRoom::Popup_PrivateRoom() {
    setTabs({
        {.label = StringData::getString("CREATE_PRIVATE_ROOM_TITLE"), .screen = screenOf<Screen_PrivateRoom_Create>()},
        {.label = StringData::getString("JOIN_PRIVATE_ROOM_TITLE"), .screen = screenOf<Screen_PrivateRoom_Join>()},
    });
}

void Popup_PrivateRoom::init() {
    YoltBasePopup::init();
    // Set after the base init(), so that nothing done to the overlay there overrides it.
    _bgOverlay->setVisible(false);
}

} // namespace fennimar

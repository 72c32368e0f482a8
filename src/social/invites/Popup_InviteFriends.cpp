/*
 * Lets the player tick friends in an `InviteList` and sends the ticked ids to the zone with the
 * active room's id. The list's change event drives the invite button, which is enabled only while
 * somebody is selected.
 */
#include "social/invites/Popup_InviteFriends.h"

#include "session/ServerConnection.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/text/StringData.h"
#include "social/invites/InviteList.h"
#include "ui/controls/FallbackButton.h"

namespace fennimar {

Popup_InviteFriends::Popup_InviteFriends() {
    setTitle(StringData::getString("INVITE_FRIENDS_TITLE"));
    setButtons({{
        .label = StringData::getString("INVITE"),
        .triggeredHandler = guarded(&Popup_InviteFriends::invite),
        .name = "invite",
    }});
}

void Popup_InviteFriends::init() {
    YoltBasePopup::init();
    _picker = _content->addChild(make<InviteList>());
    _picker->setNoFriendsMessage(StringData::getString("INVITE_FRIENDS_NO_FRIENDS"));
    _picker->setSize(_contentArea.size());
    listen(*_picker, Control::CHANGE, [this](Dispatch& dispatch) {
        dispatch.stopped = true;
        updateInviteButton();
    });
    // Nothing has changed yet at this point, so without this call the button would not reflect the
    // initial selection.
    updateInviteButton();
}

void Popup_InviteFriends::updateInviteButton() {
    _buttons->getButtonByName("invite")->setEnabled(!_picker->getSelectedUsers().empty());
}

void Popup_InviteFriends::invite() {
    const std::vector<std::string> ids = _picker->getSelectedUsers();
    sendToZone("aIF", Json::object({
                          {"invitedUsers", Json::array({ids.begin(), ids.end()})},
                          {"roomId", ServerConnection::Instance().getActiveRoomId()},
                          {"sendMessage", true},
                      }));
    // Closes right after sending, without waiting for an answer.
    onCloseTriggered();
}

} // namespace fennimar

/*
 * Asks the server whether the current user is liked, and sends taps back as a like or its
 * withdrawal. Touch goes off with each request and comes back in updateLikeStatus.
 */
#include "table/seats/TableUserLikeButton.h"

#include "session/ServerConnection.h"
#include "style/Theme.h"

namespace fennimar {

TableUserLikeButton::TableUserLikeButton() : ToggleButton(Theme::TABLE_USER_LIKE_TOGGLE) {
    setTouchable(false);
    listen(*this, TRIGGERED, &TableUserLikeButton::onTriggered);
}

void TableUserLikeButton::updateUser(const std::string& uid) {
    _uid = uid;
    setTouchable(false);
    sendToZone("gLU", Json::object({{"id", uid}}));
}

void TableUserLikeButton::updateLikeStatus(const std::string& uid, bool isLiked) {
    if (uid == _uid) setSelected(isLiked);
    setTouchable(true);
}

void TableUserLikeButton::onTriggered() {
    setTouchable(false);
    // The selection still shows the state before the tap, so its opposite is what the player
    // wants: an unselected heart sends true.
    sendToZone("sLU", Json::object({{"id", _uid}, {"like", !isSelected()}}));
}

} // namespace fennimar

/*
 * Keeps a buddy toggle in step with the server. updateUser hides the button and asks about the new
 * user, and updateFriendStatus shows it and turns the answer into its selected and enabled states.
 * A tap then sends either a buddy request or the end of one.
 */
#include "table/seats/TableUserFriendButton.h"

#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

constexpr std::string_view STATUS_BUDDIES = "1";
constexpr std::string_view STATUS_PENDING = "2";

} // namespace

TableUserFriendButton::TableUserFriendButton() : ToggleButton(Theme::TABLE_USER_FRIEND_TOGGLE) {
    setVisible(false);
    listen(*this, TRIGGERED, &TableUserFriendButton::onTriggered);
}

void TableUserFriendButton::setIsPlayer(bool isPlayer) {
    _isPlayer = isPlayer;
    setVisible(!isPlayer);
}

void TableUserFriendButton::updateUser(const std::string& uid, int sfid) {
    _uid = uid;
    _sfid = sfid;
    setVisible(false);
    sendToZone("gFS", Json::object({{"id", uid}}));
}

void TableUserFriendButton::updateFriendStatus(const std::string& uid, const Json& response) {
    setVisible(!_isPlayer);
    if (uid != _uid) return;
    const std::string status = response["friendStatus"].text();
    // While a request is pending the button is disabled and its selection stays as it was. Status
    // "1" without a block gives a selected, enabled button.
    if (status == STATUS_PENDING) return setEnabled(false);
    setSelected(status == STATUS_BUDDIES);
    setEnabled(!response["isBlocked"].flag());
}

void TableUserFriendButton::onTriggered() {
    if (isSelected()) return sendToZone("sRB", Json::object({{"id", _uid}}));
    sendToZone("sAB", Json::object({{"id", _uid}, {"sfid", _sfid}, {"sending_name", UserData::Instance().userName()}}));
    // Stays disabled until a later status enables it, so the same request is not sent twice.
    setEnabled(false);
}

} // namespace fennimar

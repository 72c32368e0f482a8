/*
 * Asks the player whether to join the room of an invitation, with the title and buttons worded for
 * a private or a public room according to the zone. The join button starts a JoinRoomHelper with
 * the zone, the room and the inviter's id.
 */
#include "social/invites/Popup_FriendInvite.h"

#include "game/zones/JoinRoomHelper.h"
#include "game/zones/ZoneDisplayNames.h"
#include "shell/text/StringData.h"

namespace fennimar {

namespace {

struct Wording {
    std::string_view title;
    std::string_view join;
    std::string_view decline;
};

constexpr Wording FOR_PRIVATE_ROOM{"PRIVATE_ROOM_INVITE_TITLE", "JOIN_NOW", "JOIN_LATER"};
constexpr Wording FOR_PUBLIC_ROOM{"JOIN_ROOM_INVITATION_TITLE", "ACCEPT_AND_JOIN", "REJECT_INVITATION"};

} // namespace

Popup_FriendInvite::Popup_FriendInvite(const std::string& inviterId, const std::string& userName,
                                       const std::string& roomName, int roomId, int zoneId) {
    const Wording& wording = zoneId == ZoneDisplayNames::PRIVATE_ROOMS_ID ? FOR_PRIVATE_ROOM : FOR_PUBLIC_ROOM;
    setUserId(inviterId);
    setTitle(StringData::getString(wording.title));
    setMessage(StringData::getString("PRIVATE_ROOM_INVITE_MESSAGE", userName, roomName));
    // The ids are captured by value, because the constructor's parameters are gone by the time a
    // button is pressed. The second button has no handler of its own.
    setButtons({
        {.label = StringData::getString(wording.join),
         .triggeredHandler = guarded([=, this] { join(zoneId, roomId); })},
        {.label = StringData::getString(wording.decline)},
    });
}

void Popup_FriendInvite::join(int zoneId, int roomId) {
    // A helper that is already there is kept, so pressing again does not start a second join.
    if (!_join) _join = make<JoinRoomHelper>(zoneId, roomId, userId());
}

} // namespace fennimar

#pragma once

#include "shell/popups/standard/AvatarMessagePopup.h"

namespace fennimar {

class JoinRoomHelper;

/// A buddy's invitation to a table, as it is shown in the lobby. It stays open while the join runs, and if that fails.
class Popup_FriendInvite : public AvatarMessagePopup {
public:
    /// `inviterId` is a database id.
    Popup_FriendInvite(const std::string& inviterId, const std::string& userName, const std::string& roomName,
                       int roomId, int zoneId);

private:
    void join(int zoneId, int roomId);

    /// While one is under way, the button starts no other.
    Weak<JoinRoomHelper> _join;
};

} // namespace fennimar

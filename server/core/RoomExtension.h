#pragma once

#include <string_view>
#include <vector>

#include "server/accounts/Account.h"

namespace fennimar {
class Json;
}

namespace fennimar::server {

class User;

/// A taken seat, as the lobby shows it.
struct TakenSeat {
    int seat = 0;
    const User* user = nullptr;
    double chips = 0;
};

/// The game that is played in a room, and that answers the commands sent to "pkExt".
class RoomExtension {
public:
    virtual ~RoomExtension() = default;

    /// The user, a house player too, has been sent the room and is a spectator in it.
    virtual void onJoined(User& user) = 0;
    /// The user is still in the room.
    virtual void onLeaving(User& user) = 0;
    /// The user is out of the room, and may no longer exist once this returns.
    virtual void onLeft(const User& user) = 0;
    /// Nothing about the command has been checked.
    virtual void onCommand(User& user, std::string_view name, const Json& params) = 0;
    /// Somebody in the room has asked a house player to come and play.
    virtual void onHousePlayerInvited(AccountId account) = 0;

    virtual std::vector<TakenSeat> takenSeats() const = 0;
};

} // namespace fennimar::server

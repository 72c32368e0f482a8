#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace fennimar {

class Room;

/// Moves the player into a room of any zone, logging out and in again where that takes it. One switch runs at a time,
/// and it holds itself until it ends.
///
///     make<SwitchZoneHelper>("London", SwitchZoneHelper::LOBBY, guarded([this](Room*) { showTables();
///     }))->startSwitch();
class SwitchZoneHelper : public Object {
public:
    /// The login or the room was refused. The switch tells the player so itself, and offers a fresh login.
    static constexpr Event<> FAILED{"onSwitchKO"};

    /// The room id that stands for the zone's "Lobby".
    static constexpr int LOBBY = 0;

    /// `onSwitchOK` gets the room that was joined, or null when the player was there already.
    SwitchZoneHelper(std::string_view zoneName, int roomId, Callback<Room*> onSwitchOK = nullptr);

    /// False, and nothing follows, while another switch runs. `onSwitchOK` may be called before this returns.
    bool startSwitch();

private:
    void logIn();
    void onLoggedIn();
    void joinTargetRoom();
    void finish(Room* room);
    void fail(const std::string& reason);

    std::string _zoneName;
    int _roomId;
    HeldCallback<Room*> _onSwitchOK;
};

} // namespace fennimar

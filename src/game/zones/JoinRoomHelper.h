#pragma once

#include <string>
#include <string_view>

#include "platform/core/Fields.h"
#include "platform/core/Object.h"

namespace fennimar {

class PrivateRoomJoinCheck;
class Room;
class SwitchZoneHelper;

/// Takes the player to a table from anywhere, through another zone if need be, and enters the game room. It starts when
/// it is made, holds itself until it ends, and tells the player when it fails.
///
///     make<JoinRoomHelper>(zoneId, roomId);
class JoinRoomHelper : public Object {
public:
    /// In "Private Rooms" the room id is the private room's own number. Elsewhere, given a friend's database id, the
    /// join goes to wherever that friend is. `onFail` may be called before the constructor returns.
    JoinRoomHelper(int targetZoneId, int targetRoomId, std::string targetFriendId = "", Callback<> onSuccess = nullptr,
                   Callback<> onFail = nullptr);

protected:
    void onDispose() override;

private:
    void goToTargetZone();
    bool switchToLobbyOf(std::string_view zoneName, Callback<Room*> onArrival);
    void askForTable();
    void onJoinRoom(Room* room);
    void onJoinRoomError();
    void onReply(const Reply& reply);
    void backToStartingLobby();

    bool isForPrivateRoom() const;
    void failToJoin();
    void failToJoinPrivateRoom();
    void doFail(const std::string& title, std::string_view messageId);
    void finish(Callback<> outcome);

    std::string _targetZoneName;
    int _targetRoomId;
    std::string _targetFriendId;
    HeldCallback<> _onSuccess;
    HeldCallback<> _onFail;

    /// Empty until the private-room check has been passed.
    std::string _startingZoneName;
    bool _hasLeftZone = false;
    bool _joinFriendFailed = false;
    Ref<PrivateRoomJoinCheck> _privateRoomJoinCheck;
    Weak<SwitchZoneHelper> _switch;
};

} // namespace fennimar

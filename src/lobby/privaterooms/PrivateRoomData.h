#pragma once

#include "lobby/tables/HoldEmRoomData.h"

namespace fennimar {

/// The row of a private room: a cash table that goes by its name and its creator's.
class PrivateRoomData : public HoldEmRoomData {
public:
    PrivateRoomData(int roomId, std::string roomName, std::string createdBy, const Stakes& stakes, int players,
                    int maxPlayers)
        : HoldEmRoomData(roomId, std::move(roomName), stakes, players, maxPlayers), _createdBy(std::move(createdBy)) {}

    const std::string& createdBy() const { return _createdBy; }
    std::string label() const override { return roomName(); }
    std::optional<std::string> iconLabel() const override { return _createdBy; }

private:
    std::string _createdBy;
};

} // namespace fennimar

/*
 * Adds stakes to the general room data and offers them as numbers and as cell texts.
 */
#pragma once

#include "lobby/tables/IRoomData.h"

namespace fennimar {

/// The row of a cash table.
class HoldEmRoomData : public IRoomData {
public:
    // Keep the order of these members: designated initialisers, as used for the private rooms'
    // rows, must follow the order of declaration.
    struct Stakes {
        double minBlind = 0;
        double maxBlind = 0;
        double minBuyIn = 0;
        double maxBuyIn = 0;
    };

    HoldEmRoomData(int roomId, std::string roomName, const Stakes& stakes, int players, int maxPlayers)
        : IRoomData(roomId, std::move(roomName), players, maxPlayers), _stakes(stakes) {}

    double maxBlind() const { return _stakes.maxBlind; }
    double minBuyIn() const { return _stakes.minBuyIn; }
    double maxBuyIn() const { return _stakes.maxBuyIn; }

    std::vector<std::string> cellTexts() const override;

private:
    Stakes _stakes;
};

} // namespace fennimar

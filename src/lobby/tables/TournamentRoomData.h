#pragma once

#include <array>

#include "lobby/tables/IRoomData.h"

namespace fennimar {

/// The row of a sit-and-go table.
class TournamentRoomData : public IRoomData {
public:
    struct Terms {
        double fee = 0;
        /// 0 while players register, 1 once it runs.
        int status = 0;
        /// The stack that each player starts with.
        double starting = 0;
        /// In per cent, from the first place down.
        std::array<int, 3> prizes{};
    };

    TournamentRoomData(int roomId, std::string roomName, const Terms& terms, int players, int maxPlayers)
        : IRoomData(roomId, std::move(roomName), players, maxPlayers), _terms(terms) {}

    double fee() const { return _terms.fee; }
    double starting() const { return _terms.starting; }
    int firstPrize() const { return _terms.prizes.front(); }
    std::string status() const;

    std::vector<std::string> cellTexts() const override;

private:
    Terms _terms;
};

} // namespace fennimar

#pragma once

#include <string>
#include <variant>

#include "table/TableMode.h"

namespace fennimar {

struct WaitingListStatus {
    /// Negative when not known.
    int waitingCount = -1;
    /// Above 0 while the player is on the list.
    int position = -1;
};

struct PanelMessage {
    std::string message;
};

/// Texts that are ready to show.
struct HandWinnerDetails {
    std::string winnerName;
    std::string potName;
    std::string winningHand;
    std::string winAmount;
};

/// The server's request for the player's decision. `minRaise` and `toCall` are no more than `maxBet`.
struct BetRequest {
    int bidId = -1;
    double minRaise = 0;
    double maxBet = 0;
    double toCall = 0;
    double blindSmall = 0;
    double potLevel = 0;
    double timerDuration = 0;
    TableMode tableMode = TableMode::ORDINARY;
};

struct AutoCallValues {
    double toCall = 0;
    TableMode tableMode = TableMode::ORDINARY;
};

/// What a state of the player panel is filled from. Without, its view shows what it showed last.
using PlayerPanelParams =
    std::variant<std::monostate, WaitingListStatus, PanelMessage, HandWinnerDetails, BetRequest, AutoCallValues>;

} // namespace fennimar

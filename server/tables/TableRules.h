#pragma once

#include "server/poker/Hand.h"

namespace fennimar::server {

using poker::Chips;

/// The values are those of the room variable "table_mode".
enum class TableMode { CASH = 0, SIT_AND_GO = 3, ALL_IN_OR_FOLD = 4 };

/// The game that a table offers.
struct TableRules {
    TableMode mode = TableMode::CASH;
    /// In a sit-and-go, those of the first level.
    poker::Blinds blinds;
    /// In a sit-and-go both are the fee, which buys as many tournament chips.
    Chips minBuyIn = 0;
    Chips maxBuyIn = 0;
    /// How many sit there while no person needs their seats.
    int housePlayers = 0;
    /// Steers the lobby's Play button only; anyone may pick the table from the list.
    int minLevel = 0;
    int turnSeconds = 20;
};

} // namespace fennimar::server

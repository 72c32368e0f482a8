#pragma once

#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace fennimar {

/// One share of a pot.
struct PotWinner {
    /// The user id that gives the chips to the dealer.
    static constexpr int NOBODY = -1;

    int userId = NOBODY;
    int seat = 0;
    double amount = 0;
    /// Without a hand that was shown, the rest is empty.
    bool showsHand = false;
    /// The winning five: which of the two hole cards, and which slots of the board.
    std::vector<int> holeCards;
    std::vector<int> boardCards;
    /// For the dealer's log, and for the felt. Both end with the kicker, if one decided it.
    std::string handText;
    std::string title;
};

/// The reply "win": who gets one of the pots.
struct PotAward {
    /// Records that are cut short are left out.
    static PotAward from(const Reply& reply);

    /// "Main Pot", "Side Pot 1"...
    std::string potName() const;
    bool isSplit() const { return winners.size() > 1; }

    /// 0 is the main pot.
    int potIndex = 0;
    double total = 0;
    std::vector<PotWinner> winners;
};

} // namespace fennimar

#pragma once

#include "table/cards/Hand.h"

namespace fennimar {

/// One poker hand of the Hand Ranks page: its title over its cards, with its place among the hands beside them.
class HandRanksHand : public Hand {
public:
    HandRanksHand(int rank, const std::string& title);

protected:
    void layoutCards() override;
};

} // namespace fennimar

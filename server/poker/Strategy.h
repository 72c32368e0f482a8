#pragma once

#include "server/poker/Hand.h"

namespace fennimar::poker {

/// All that a player in one seat may know of a hand.
struct Situation {
    HoleCards hole{};
    Cards board;
    Options options;
    Chips pot = 0;
    Blinds blinds;
    int opponents = 1;
    bool allInOrFold = false;
};

/// How a house player likes to play; both run from 0 to 1.
struct Temperament {
    double looseness = 0.5;
    double aggression = 0.5;
};

/// The chips to add, always a legal amount, or nothing to fold. `whim` is a random number from 0 to 1.
std::optional<Chips> decide(const Situation& situation, const Temperament& temperament, double whim);

} // namespace fennimar::poker

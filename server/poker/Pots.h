#pragma once

#include <span>
#include <vector>

namespace fennimar::poker {

/// Always a whole number.
using Chips = double;

/// What one seat has put into the middle.
struct Contribution {
    int seat = 0;
    Chips chips = 0;
    bool folded = false;
};

/// Chips in the middle, and the seats that can win them.
struct Pot {
    Chips chips = 0;
    std::vector<int> seats;
};

/// The main pot, then a side pot above each all-in. Seats keep the order of `contributions`.
std::vector<Pot> buildPots(std::span<const Contribution> contributions);

/// Equal whole shares; the odd chips go to the first, one each.
std::vector<Chips> splitChips(Chips chips, std::size_t ways);

} // namespace fennimar::poker

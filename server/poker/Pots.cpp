/*
 * Cuts the contributions into layers at the amounts of the players still in, and shares a pot out
 * in whole chips.
 */
#include "server/poker/Pots.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace fennimar::poker {

std::vector<Pot> buildPots(std::span<const Contribution> contributions) {
    std::set<Chips> levels;
    for (const auto& contribution : contributions) {
        // Folded seats set no level, as they cannot win; the set sorts the levels and merges equal
        // ones.
        if (!contribution.folded) levels.insert(contribution.chips);
    }

    std::vector<Pot> pots;
    Chips below = 0;
    for (const Chips level : levels) {
        // The top pot also takes whatever folded players put in beyond it.
        const bool isTop = level == *levels.rbegin();
        Pot pot;
        for (const auto& [seat, chips, folded] : contributions) {
            // Contributions of 100, 300 and 300 give a main pot of 300 and a side pot of 400. The
            // `max` keeps a seat that put in less than `below` from counting negative.
            pot.chips += std::max(0.0, (isTop ? chips : std::min(chips, level)) - below);
            if (!folded && chips >= level) pot.seats.push_back(seat);
        }
        if (pot.chips > 0) pots.push_back(std::move(pot));
        below = level;
    }
    return pots;
}

std::vector<Chips> splitChips(Chips chips, std::size_t ways) {
    // 100 chips in 3 ways leave 1 odd chip: 34, 33, 33.
    const Chips odd = std::fmod(chips, static_cast<double>(ways));
    std::vector<Chips> shares(ways, (chips - odd) / static_cast<double>(ways));
    for (std::size_t share = 0; static_cast<double>(share) < odd; ++share) ++shares[share];
    return shares;
}

} // namespace fennimar::poker

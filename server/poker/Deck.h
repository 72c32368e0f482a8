#pragma once

#include <algorithm>

#include "server/poker/Card.h"

namespace fennimar::poker {

/// The cards that have not been dealt yet.
class Deck {
public:
    template <typename Generator>
    explicit Deck(Generator& generator) : _cards(allCards()) {
        std::shuffle(_cards.begin(), _cards.end(), generator);
    }

    /// Takes these cards out, so that they can be placed by hand.
    void remove(std::span<const Card> cards);

    /// Draws as many cards as `cards` lacks to be `count`.
    Cards drawUpTo(std::size_t count, Cards cards = {});

private:
    Cards _cards;
};

} // namespace fennimar::poker

#pragma once

#include <compare>

#include "server/poker/Card.h"

namespace fennimar::poker {

enum class Category : std::uint8_t {
    HIGH_CARD,
    PAIR,
    TWO_PAIR,
    THREE_OF_A_KIND,
    STRAIGHT,
    FLUSH,
    FULL_HOUSE,
    FOUR_OF_A_KIND,
    STRAIGHT_FLUSH,
    ROYAL_FLUSH,
};

/// "Full House"
std::string_view categoryName(Category category);

/// What a poker hand is worth: the greater value wins, and equal values split the pot.
class HandValue {
public:
    HandValue() = default;

    /// The value of the best five of up to seven cards.
    explicit HandValue(std::span<const Card> cards);

    Category category() const;

    /// Orders hands as the values themselves do; for storing.
    int score() const { return _score; }

    /// "Kings full of Fours"
    std::string description() const;

    /// The side card by which this hand beats `other` ("Queen"), or nothing if it took no side card.
    std::string kickerAgainst(const HandValue& other) const;

    auto operator<=>(const HandValue&) const = default;

private:
    int rankAt(int place) const;

    /// The category, then up to five deciding ranks, four bits each.
    int _score = 0;
};

/// The positions in `cards` of the five that make the best hand.
std::vector<int> bestFive(std::span<const Card> cards);

} // namespace fennimar::poker

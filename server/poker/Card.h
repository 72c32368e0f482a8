#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fennimar::poker {

enum class Suit : std::uint8_t { CLUBS, DIAMONDS, HEARTS, SPADES };

inline constexpr int SUITS = 4;
inline constexpr int TWO = 2;
inline constexpr int TEN = 10;
inline constexpr int ACE = 14;

/// A playing card, written as its rank and suit: "Td", "As".
struct Card {
    int rank = TWO;
    Suit suit = Suit::CLUBS;

    static std::optional<Card> parse(std::string_view code);
    std::string code() const;

    bool operator==(const Card&) const = default;
};

using Cards = std::vector<Card>;
using HoleCards = std::array<Card, 2>;

Cards allCards();

/// Reads codes set apart by blanks. Throws std::invalid_argument at one that is no card.
Cards parseCards(std::string_view codes);

std::string joinCards(std::span<const Card> cards, char separator);

/// The hole cards followed by the board.
Cards combine(const HoleCards& hole, std::span<const Card> board);

} // namespace fennimar::poker

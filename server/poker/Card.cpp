/*
 * Converts between cards and their two-character codes, and builds the card lists that decks,
 * hands and strength estimates work on. Parsing and writing index the same two letter tables, so a
 * code from `code` parses back to the same card.
 */
#include "server/poker/Card.h"

#include <sstream>
#include <stdexcept>

namespace fennimar::poker {
namespace {

// A letter's position plus `TWO` is its rank: 'T' at position 8 gives 10, 'A' at 12 gives 14.
constexpr std::string_view RANK_LETTERS = "23456789TJQKA";
// In the order of `Suit`, because positions are cast straight to the enum and back.
constexpr std::string_view SUIT_LETTERS = "cdhs";

} // namespace

std::optional<Card> Card::parse(std::string_view code) {
    if (code.size() != 2) return std::nullopt;
    const auto rank = RANK_LETTERS.find(code[0]);
    const auto suit = SUIT_LETTERS.find(code[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    return Card{TWO + static_cast<int>(rank), static_cast<Suit>(suit)};
}

std::string Card::code() const {
    return {RANK_LETTERS.at(rank - TWO), SUIT_LETTERS.at(static_cast<std::size_t>(suit))};
}

Cards allCards() {
    Cards cards;
    for (int rank = TWO; rank <= ACE; ++rank) {
        for (int suit = 0; suit < SUITS; ++suit) cards.push_back({rank, static_cast<Suit>(suit)});
    }
    return cards;
}

Cards parseCards(std::string_view codes) {
    Cards cards;
    std::istringstream words{std::string(codes)};
    for (std::string code; words >> code;) {
        const auto card = Card::parse(code);
        if (!card) throw std::invalid_argument("not a card: " + code);
        cards.push_back(*card);
    }
    return cards;
}

std::string joinCards(std::span<const Card> cards, char separator) {
    std::string text;
    for (const Card& card : cards) {
        // An empty text means the first card, which takes no separator before it.
        if (!text.empty()) text += separator;
        text += card.code();
    }
    return text;
}

Cards combine(const HoleCards& hole, std::span<const Card> board) {
    Cards cards(hole.begin(), hole.end());
    cards.insert(cards.end(), board.begin(), board.end());
    return cards;
}

} // namespace fennimar::poker

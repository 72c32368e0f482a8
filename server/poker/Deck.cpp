/*
 * Deals from the back of the shuffled vector; the caller must not draw more cards than are left.
 */
#include "server/poker/Deck.h"

namespace fennimar::poker {

void Deck::remove(std::span<const Card> cards) {
    for (const Card& card : cards) std::erase(_cards, card);
}

Cards Deck::drawUpTo(std::size_t count, Cards cards) {
    while (cards.size() < count) {
        cards.push_back(_cards.back());
        _cards.pop_back();
    }
    return cards;
}

} // namespace fennimar::poker

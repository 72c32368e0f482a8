/*
 * Deals up to five cards into fixed slots, tilted as if lying on the table. `setTableCards` puts
 * each card in its final state, and for an animated deal hides it again and queues its slot.
 * `revealCard` sends off the head of the queue and starts a timer for the next one. The queue, the
 * timer and `_landingSlot` together tell whether a deal is still going on, and `cardsLanded` runs
 * the waiting callback once all three are clear.
 */
#include "table/cards/TableCards.h"

#include <algorithm>
#include <utility>

#include "platform/core/Numbers.h"
#include "platform/motion/Clock.h"
#include "table/ShownTable.h"
#include "table/cards/Card.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr double CARD_HEIGHT = 0.14;
constexpr double LYING_TILT = radians(-40);
/// A card that stands up comes forward, clear of the pots.
constexpr double STANDING_SHIFT = 0.016;

constexpr double DEALT_SCALE = 0.3;
constexpr double DEAL_SECONDS = 0.5;
constexpr double DEAL_INTERVAL = 0.3;

} // namespace

TableCards::TableCards(double dealerOffset) : _dealerOffset(dealerOffset) {
    setTouchable(false);
    for (int slot = 0; slot < TABLE_CARD_COUNT; ++slot) {
        Card& card = *(_cards[slot] = addChild(make<Card>("BIG", Card::BACK, Card::BACK)));
        fitHeight(card, ofFeltHeight(CARD_HEIGHT));
        card.setX(slotX(slot));
        card.setRotationX(LYING_TILT);
        card.setAlpha(0);
    }
}

void TableCards::centreOn(Point point) {
    // The origin is the centre of the first card, so the row moves left by half the distance to
    // the last: with cards 100 wide, 420 / 2 = 210.
    setPosition(point.x - slotX(TABLE_CARD_COUNT - 1) / 2, point.y);
}

void TableCards::setTableCards(bool animateReveal, const std::vector<TableCardData>& cards) {
    for (const auto& [slot, faceValue] : cards) {
        if (!isIndexOf(slot, _cards)) continue;
        _dealt[slot] = true;
        _cards[slot]->updateCard(faceValue);
        // Settling also takes the slot out of the queue, so a card that is sent twice is queued
        // once.
        settle(slot);
        if (!animateReveal) continue;
        _cards[slot]->fadeAway(false);
        _cardsToReveal.push_back(slot);
    }
    // This does nothing while the timer of an earlier card runs; the new cards then wait their
    // turn in the queue.
    revealCard();
    cardsLanded();
}

void TableCards::clearTableCards(bool animate) {
    _nextReveal.cancel();
    _cardsToReveal.clear();
    _dealt = {};
    _landingSlot = -1;
    for (const auto& card : _cards) {
        card->fadeAway(animate);
        card->setRotationX(LYING_TILT);
    }
    // Nothing is on its way any more, so a callback that still waits runs now.
    cardsLanded();
}

void TableCards::highlightCards(const std::vector<int>& cardIndexes) {
    for (int slot = 0; slot < TABLE_CARD_COUNT; ++slot) {
        if (!_dealt[slot]) continue;
        // A pulse plays back to where it began, so the card must first be at rest in its slot.
        settle(slot);
        if (std::ranges::find(cardIndexes, slot) != cardIndexes.end()) {
            _cards[slot]->pulse().to(CARD_TILT, 0).to(Y, ofFeltHeight(STANDING_SHIFT));
        } else {
            _cards[slot]->pulse().to(ALPHA, Card::DIMMED);
        }
    }
}

void TableCards::whenDealt(Callback<> then) {
    _whenDealt = std::move(then);
    cardsLanded();
}

void TableCards::cardsLanded() {
    // The member is emptied before the call, so a callback can register another one without losing
    // it.
    if (!isDealing()) std::exchange(_whenDealt, {})();
}

double TableCards::slotX(int slot) const {
    return (_cards.front()->width() + CARD_GAP) * slot;
}

void TableCards::settle(int slot) {
    // A settled card must not be dealt again from the queue, nor be waited for as the one in the
    // air.
    std::erase(_cardsToReveal, slot);
    if (_landingSlot == slot) _landingSlot = -1;
    Card& card = *_cards[slot];
    clock().removeTweens(card);
    card.setPosition(slotX(slot), 0);
    card.setScale(1);
    card.setAlpha(1);
    card.setRotationX(LYING_TILT);
    card.showFront(false);
}

void TableCards::revealCard() {
    if (_nextReveal || _cardsToReveal.empty()) return;
    const int slot = _cardsToReveal.front();
    _cardsToReveal.pop_front();

    Card& card = *_cards[slot];
    card.setPosition((slotX(TABLE_CARD_COUNT) - CARD_GAP) / 2, -_dealerOffset);
    card.setScale(DEALT_SCALE);
    _landingSlot = slot;
    clock()
        .tween(card, DEAL_SECONDS)
        .to(X, slotX(slot))
        .to(Y, 0)
        .to(ALPHA, 1)
        .to(SCALE, 1)
        .onComplete(guarded([this, slot] {
            // A flight takes 0.5 seconds and the next card leaves after 0.3, so two can be in the
            // air. The landing of the earlier one must not end the deal.
            if (_landingSlot != slot) return;
            _landingSlot = -1;
            cardsLanded();
        }));
    card.showFront();
    // Three cards leave at 0, 0.3 and 0.6 seconds, and the last lands at 1.1.
    _nextReveal = clock().after(DEAL_INTERVAL, guarded(&TableCards::revealNextCard));
}

void TableCards::revealNextCard() {
    // A timer that still counted as pending would make `revealCard` return at once.
    _nextReveal = {};
    revealCard();
}

} // namespace fennimar

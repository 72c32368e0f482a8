/*
 * Moves a pair of cards between a resting place below the origin and a raised, slightly turned
 * pose. `setCards` starts from the resting place, changes the faces and raises the cards if asked
 * to; `hideCards` takes them back and opens the way for the next deal. The flag `_cardsSet` makes
 * repeated calls within a deal harmless.
 */
#include "table/cards/PlayerUserCards.h"

#include "platform/motion/Clock.h"
#include "table/cards/Card.h"

namespace fennimar {

namespace {

constexpr double MOVE_SECONDS = 0.5;

// The right card when raised, in fractions of its size; the left one mirrors it.
constexpr Point RAISED{0.3, -0.2};
constexpr double RAISED_ANGLE = radians(10);

} // namespace

PlayerUserCards::PlayerUserCards(double height) : UserCards(height, "PLAYER") {
    // The base constructor leaves the cards transparent. Going through `reset` makes them opaque,
    // which `raise` relies on, as it does not touch the alpha.
    for (Card* card : pair()) putBelow(*card);
}

void PlayerUserCards::setCards(std::string_view cardA, std::string_view cardB, bool reveal, bool animate) {
    if (std::exchange(_cardsSet, true)) return;
    // This also stops cards that are still sinking from the last deal, so their completion cannot
    // turn the new ones face down.
    for (Card* card : pair()) putBelow(*card);
    _cardA->updateCard(cardA);
    _cardB->updateCard(cardB);
    if (!reveal) return;
    raise(*_cardA, -1, animate);
    raise(*_cardB, 1, animate);
}

void PlayerUserCards::hideCards(bool animate) {
    _cardsSet = false;
    for (Card* card : pair()) {
        if (!animate) {
            putBelow(*card);
            continue;
        }
        clock().removeTweens(*card);
        // Two tweens of equal length share the card, so that the height can have its own easing.
        clock().tween(*card, MOVE_SECONDS).to(Y, card->height()).ease(EASE_IN_BACK);
        clock().tween(*card, MOVE_SECONDS).to(X, 0).to(ROTATION, 0).ease(EASE_IN).onComplete(guarded([card] {
            // The card is turned face down once it has sunk, not while it is moving.
            putBelow(*card);
        }));
    }
}

void PlayerUserCards::putBelow(Card& card) {
    reset(card);
    card.setPosition(0, card.height());
    card.setRotation(0);
}

void PlayerUserCards::raise(Card& card, double side, bool animate) {
    card.showFront(false);
    // For a card of 100 by 140 the right one goes to (30, -28) and the left one to (-30, -28).
    const Point raised{side * RAISED.x * card.width(), RAISED.y * card.height()};
    if (animate) {
        clock().tween(card, MOVE_SECONDS).to(X, raised.x).to(ROTATION, side * RAISED_ANGLE).ease(EASE_OUT);
        clock().tween(card, MOVE_SECONDS).to(Y, raised.y).ease(EASE_OUT_BACK);
    } else {
        card.setPosition(raised);
        card.setRotation(side * RAISED_ANGLE);
    }
}

} // namespace fennimar

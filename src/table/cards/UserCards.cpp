/*
 * Takes a pair of cards through a deal: fanned face down, given their faces, perhaps revealed,
 * then faded away. `_cardsShown` and `_cardsSet` make repeated calls do nothing until `hideCards`
 * clears both. Movements are tweens on the cards, while the growth of a reveal is a tween on the
 * whole group. Highlights are kept apart in `_highlights`, so that they can be stopped on their
 * own.
 */
#include "table/cards/UserCards.h"

#include <algorithm>

#include "platform/display/Layout.h"
#include "platform/motion/Clock.h"
#include "table/cards/Card.h"

namespace fennimar {

namespace {

constexpr double MOVE_SECONDS = 0.5;
constexpr double FAN_ANGLE = radians(-20);
/// Revealed cards grow, so that they can be read on a phone.
constexpr double REVEALED_SCALE = 1.45;
constexpr double HIGHLIGHT_SCALE = 1.05;

// In card widths.
constexpr double FANNED_A_X = -0.5;
constexpr double REVEALED_B_X = 0.55;

} // namespace

UserCards::UserCards(double height, std::string_view cardSize)
    : _cardA(addChild(make<Card>(cardSize, Card::BACK, Card::BACK))),
      _cardB(addChild(make<Card>(cardSize, Card::BACK, Card::BACK))) {
    // Cards that are away still lie over the seat's picture, which takes taps.
    setTouchable(false);
    for (Card* card : pair()) {
        fitHeight(*card, height);
        card->setAlpha(0);
    }
}

void UserCards::showCards(bool animate) {
    if (std::exchange(_cardsShown, true)) return;
    // The group may still be growing or be enlarged from the last reveal, since `hideCards` leaves
    // its scale alone.
    clock().removeTweens(*this);
    setScale(1);
    for (Card* card : pair()) {
        reset(*card);
        card->setX(0);
        card->setRotation(0);
    }
    const double fannedX = FANNED_A_X * _cardA->width();
    if (!animate) {
        _cardA->setX(fannedX);
        _cardA->setRotation(FAN_ANGLE);
        return;
    }
    // `reset` has made the cards opaque, so they have to be cleared again before they can fade in.
    for (Card* card : pair()) card->setAlpha(0);
    clock().tween(*_cardA, MOVE_SECONDS).to(X, fannedX).to(ROTATION, FAN_ANGLE).to(ALPHA, 1);
    clock().tween(*_cardB, MOVE_SECONDS).to(ALPHA, 1);
}

void UserCards::setCards(std::string_view cardA, std::string_view cardB, bool reveal, bool animate) {
    if (std::exchange(_cardsSet, true)) return;
    // Fanning out anew also ends a fan that is still opening.
    _cardsShown = false;
    // The reveal below sets only what differs from the fan, so it needs the finished fan as its
    // starting pose.
    showCards(false);
    _cardA->updateCard(cardA);
    _cardB->updateCard(cardB);
    // Cards that are not revealed still count as set: they know their faces, and can be
    // highlighted.
    if (!reveal) return;

    for (Card* card : pair()) card->showFront(animate);
    // With cards 100 wide, the first stays at -50 and the second goes to 55, which leaves a gap of
    // 5 before the group grows.
    const double revealedX = REVEALED_B_X * _cardB->width();
    if (animate) {
        clock().tween(*_cardA, MOVE_SECONDS).to(ROTATION, 0);
        clock().tween(*_cardB, MOVE_SECONDS).to(X, revealedX);
        clock().tween(*this, MOVE_SECONDS).to(SCALE, REVEALED_SCALE);
    } else {
        _cardA->setRotation(0);
        _cardB->setX(revealedX);
        setScale(REVEALED_SCALE);
    }
}

void UserCards::hideCards(bool animate) {
    _cardsShown = _cardsSet = false;
    for (Card* card : pair()) card->fadeAway(animate);
}

void UserCards::highlightCards(const std::vector<int>& indexes, bool animate) {
    // Without a set deal the cards may be away, and the alpha set below would bring them into
    // view.
    if (!_cardsSet) return;
    for (const int index : {0, 1}) {
        Card& card = *pair()[index];
        // Only the last highlight stops, so that a reveal under way comes to its end.
        _highlights[index].cancel();
        // A pulse that is cancelled halfway leaves the card swollen or dimmed.
        card.setScale(1);
        card.setAlpha(1);
        // Without animation the call just clears the last highlight.
        if (!animate) continue;
        const bool wins = std::ranges::find(indexes, index) != indexes.end();
        _highlights[index] = wins ? card.pulse().to(SCALE, HIGHLIGHT_SCALE) : card.pulse().to(ALPHA, Card::DIMMED);
    }
}

void UserCards::reset(Card& card) {
    clock().removeTweens(card);
    // A turn runs on a sprite inside the card, out of reach of `removeTweens` above; `showBack`
    // ends it.
    card.showBack(false);
    card.setAlpha(1);
    card.setScale(1);
}

} // namespace fennimar

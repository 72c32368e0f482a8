#pragma once

#include "table/cards/UserCards.h"

namespace fennimar {

/// The local player's hole cards, which rise face up from below the origin and never turn.
class PlayerUserCards : public UserCards {
public:
    explicit PlayerUserCards(double height);

    void showCards(bool /*animate*/ = true) override {}
    void setCards(std::string_view cardA, std::string_view cardB, bool reveal = true, bool animate = true) override;
    void hideCards(bool animate = true) override;

private:
    static void putBelow(Card& card);
    /// `side` is -1 for the left card and 1 for the right.
    static void raise(Card& card, double side, bool animate);
};

} // namespace fennimar

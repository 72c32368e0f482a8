#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/motion/Animation.h"

namespace fennimar {

class Card;

/// The two hole cards of a seat: away, fanned face down, or revealed side by side.
class UserCards : public Sprite {
public:
    explicit UserCards(double height, std::string_view cardSize = "BIG");

    /// Fans the cards out face down, unless they are out.
    virtual void showCards(bool animate = true);
    /// Only the first call of a deal counts.
    virtual void setCards(std::string_view cardA, std::string_view cardB, bool reveal = true, bool animate = true);
    /// Ends the deal.
    virtual void hideCards(bool animate = true);
    /// For a moment swells the listed cards of a set deal, 0 and 1, and dims the other.
    void highlightCards(const std::vector<int>& indexes, bool animate = true);

protected:
    /// Stops the card where it stands and makes it opaque, unscaled and face down.
    static void reset(Card& card);
    std::array<Card*, 2> pair() const { return {_cardA, _cardB}; }

    Ref<Card> _cardA;
    Ref<Card> _cardB;
    bool _cardsSet = false;

private:
    bool _cardsShown = false;
    std::array<Scheduled, 2> _highlights;
};

} // namespace fennimar

#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/display/Sprite.h"
#include "platform/motion/Animation.h"

namespace fennimar {

class Card;

struct TableCardData {
    /// The board slot, 0 to 4.
    int index = 0;
    std::string faceValue;
};

/// The five community cards, dealt one after another. Its origin is the centre of the first.
class TableCards : public Sprite {
public:
    static constexpr int TABLE_CARD_COUNT = 5;
    static constexpr double CARD_GAP = 5;

    /// `dealerOffset` is how far above the row a card sets out.
    explicit TableCards(double dealerOffset);

    /// Puts the middle of the row at that point of the parent.
    void centreOn(Point point);

    void setTableCards(bool animateReveal, const std::vector<TableCardData>& cards);
    void clearTableCards(bool animate);
    /// Stands the listed slots up and dims the others for a moment.
    void highlightCards(const std::vector<int>& cardIndexes);
    /// Runs `then` once every card on its way has landed in its slot, or at once when none is on its way. A later
    /// call takes the place of one that still waits.
    void whenDealt(Callback<> then);

private:
    double slotX(int slot) const;
    /// Lays a dealt card face up in its slot at once.
    void settle(int slot);
    void revealCard();
    void revealNextCard();
    bool isDealing() const { return _nextReveal || !_cardsToReveal.empty() || _landingSlot >= 0; }
    void cardsLanded();

    double _dealerOffset;
    std::array<Ref<Card>, TABLE_CARD_COUNT> _cards;
    std::array<bool, TABLE_CARD_COUNT> _dealt{};
    std::deque<int> _cardsToReveal;
    Scheduled _nextReveal;
    /// The slot of the card that was sent on its way last, until it lands; -1 when none is in the air.
    int _landingSlot = -1;
    Callback<> _whenDealt;
};

} // namespace fennimar

#pragma once

#include <array>
#include <optional>

#include "platform/display/Sprite.h"
#include "platform/motion/Animation.h"

namespace fennimar {

class Card;

/// The strip of the player's five bonus cards. It follows the cards held, and a tap on it opens the bonus-card popup.
class BonusCards : public Sprite {
public:
    /// The backs of the five slots.
    static constexpr std::array<std::string_view, 5> CARD_LETTERS{"B", "O", "N", "U", "S"};
    /// Seconds from one card's turn to the next one's.
    static constexpr double FLIP_INTERVAL = 0.5;

    BonusCards(double width, double height, double gap = 5);

private:
    struct Slot {
        void turn(bool up);

        Ref<Card> card;
        bool isFaceUp = false;
    };

    void refresh();
    void schedule(double delay, const std::function<void()>& step);

    std::array<Slot, CARD_LETTERS.size()> _slots;
    std::optional<unsigned> _shownRevision;
    std::vector<Scheduled> _pending;
};

} // namespace fennimar

#pragma once

#include "platform/display/Sprite.h"
#include "platform/motion/Animation.h"

namespace fennimar {

class Button;
class Card;

/// One slot of the bonus-card popup: a card and, while one is held, the buttons that share and discard it.
class BonusCardObject : public Sprite {
public:
    /// An empty slot has the same face as back.
    BonusCardObject(double width, double height, std::string_view cardFace, std::string_view cardBack,
                    std::string cardId);

    const std::string& faceValue() const;
    /// "Ace of Spades"; empty for a face that is no playing card.
    std::string getCardName() const;

    /// Each takes the place of any turn that is still to come.
    void showFaceAfter(double delay);
    void showBackAfter(double delay);
    /// Also hides the buttons.
    void showBack();

private:
    Ref<Button> addButton(std::string_view skin, const std::string& label, const Rect& area);
    void onShareTriggered();
    void share();
    void discard();

    std::string _cardId;
    Ref<Card> _card;
    Ref<Sprite> _buttons;
    Scheduled _turn;
};

} // namespace fennimar

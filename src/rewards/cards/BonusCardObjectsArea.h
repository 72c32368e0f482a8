#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

class BonusCardObject;

/// The five slots of the bonus-card popup, with the cards that were held when it opened.
class BonusCardObjectsArea : public Sprite {
public:
    BonusCardObjectsArea(double width, double height);

    const std::vector<Ref<BonusCardObject>>& cardObjects() const { return _cardObjects; }
    /// Turns the held cards face down, from the last to the first.
    void hideCards(double delay = 0);

private:
    std::vector<Ref<BonusCardObject>> _cardObjects;
    int _heldCount = 0;
};

} // namespace fennimar

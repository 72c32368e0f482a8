/*
 * Fills the popup's slots from the cards held at construction and turns them up one after another.
 * Later changes to the player's cards do not reach these slots; hideCards turns them down again in
 * reverse.
 */
#include "rewards/cards/BonusCardObjectsArea.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "rewards/cards/BonusCardObject.h"
#include "rewards/cards/BonusCards.h"
#include "session/UserData.h"

namespace fennimar {

BonusCardObjectsArea::BonusCardObjectsArea(double width, double height) {
    const auto& held = UserData::Instance().bonusCards();
    const int slotCount = countOf(BonusCards::CARD_LETTERS);
    const double slotWidth = width / slotCount;
    _heldCount = std::min(countOf(held), slotCount);

    for (int i = 0; i < slotCount; ++i) {
        const std::string_view letter = BonusCards::CARD_LETTERS[i];
        // A slot without a card gets its letter as face too, which BonusCardObject takes as the
        // sign of an empty slot.
        const BonusCardEntry entry = i < _heldCount ? held[i] : BonusCardEntry{.faceValue = std::string(letter)};
        const auto slot = addChild(make<BonusCardObject>(slotWidth, height, entry.faceValue, letter, entry.id));
        slot->setX(i * slotWidth);
        // The first card turns at once, the third after 1 second.
        if (i < _heldCount) slot->showFaceAfter(i * BonusCards::FLIP_INTERVAL);
        _cardObjects.push_back(slot);
    }
}

void BonusCardObjectsArea::hideCards(double delay) {
    // With three cards and no delay, slot 2 turns at 0, slot 1 at 0.5 and slot 0 at 1 second. Each
    // call also replaces a turn to the front that is still waiting.
    for (int i = _heldCount - 1; i >= 0; --i, delay += BonusCards::FLIP_INTERVAL) _cardObjects[i]->showBackAfter(delay);
}

} // namespace fennimar

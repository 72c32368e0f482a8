/*
 * Shows the held bonus cards as a centred strip and replays them when the player's data brings a
 * new card revision. A refresh drops the steps still waiting, turns the open cards down, changes
 * the faces and turns the held cards up, each step being scheduled on the clock. Every slot
 * remembers which side it shows, so a sequence cut short can be followed by a correct new one.
 */
#include "rewards/cards/BonusCards.h"

#include <algorithm>

#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/motion/Clock.h"
#include "rewards/cards/Popup_BonusCards.h"
#include "session/UserData.h"
#include "shell/popups/PopupManager.h"
#include "table/cards/Card.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr double CARD_HEIGHT = 0.6;

} // namespace

BonusCards::BonusCards(double width, double height, double gap) {
    const Point centre{width / 2, height / 2};
    Rect row{centre.x, centre.y};
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const auto card = _slots[i].card = addChild(make<Card>("BIG", CARD_LETTERS[i], CARD_LETTERS[i]));
        card->setSize(card->size() * (CARD_HEIGHT * height / card->height()));
        // Runs from -2 to 2 for five slots, which puts the third card at the centre.
        const double fromMiddle = static_cast<double>(i) - (_slots.size() - 1) / 2.0;
        card->setPosition(centre + Point{fromMiddle * (card->width() + gap), 0});
        // Starts from a point at the centre and grows by each card's rectangle; the negative inset
        // widens the card's middle point to its full size. The result is the tap area.
        row = row.united(Rect{card->x(), card->y()}.inset(-card->width() / 2, -card->height() / 2));
    }

    listen(*addTapArea(*this, row), Button::TRIGGERED, [] { PopupManager::Instance().push(make<Popup_BonusCards>()); });
    listen(UserData::Instance(), UserData::DATA_REFRESH, &BonusCards::refresh);
    refresh();
}

void BonusCards::refresh() {
    const UserData& player = UserData::Instance();
    // The revision shown is empty at first, so the call from the constructor always goes on, even
    // at revision 0. Other data refreshes with the same revision stop here and leave the cards
    // alone.
    if (std::exchange(_shownRevision, player.bonusCardsRevision()) == player.bonusCardsRevision()) return;
    // What is left of the last sequence would turn up cards that may no longer be held.
    for (const Scheduled& step : std::exchange(_pending, {})) step.cancel();

    double start = FLIP_INTERVAL;
    for (Slot& slot : _slots) {
        if (!slot.isFaceUp) continue;
        schedule(start, [&slot] { slot.turn(false); });
        start += FLIP_INTERVAL;
    }

    const auto& held = player.bonusCards();
    for (std::size_t i = 0; i < std::min(held.size(), _slots.size()); ++i) {
        Slot& slot = _slots[i];
        // Faces change only after the open cards' turns: with two open, those turn at 0.5 and 1
        // second, faces change at 1.5, and the held cards turn up at 1.5, 2 and so on. The slot
        // reference stays valid because _slots is a fixed array in this object.
        schedule(start, [&slot, face = held[i].faceValue] { slot.card->updateCard(face); });
        schedule(start + FLIP_INTERVAL * static_cast<double>(i), [&slot] { slot.turn(true); });
    }
}

void BonusCards::schedule(double delay, const std::function<void()>& step) {
    _pending.push_back(clock().after(delay, guarded(step)));
}

void BonusCards::Slot::turn(bool up) {
    // Set when the turn happens and not when it is scheduled, so a cancelled step leaves the flag
    // in line with the card.
    isFaceUp = up;
    up ? card->showFront() : card->showBack();
}

} // namespace fennimar

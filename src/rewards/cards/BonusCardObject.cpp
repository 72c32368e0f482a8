/*
 * Shows one bonus card with its Share and Discard buttons and tells the server what the player
 * does with it. A single scheduled turn is kept, so a new turn replaces one still waiting. Sharing
 * and discarding both turn the card down first, then send their own request and last ask for the
 * bonus-card state again with "gBCP", whose reply Popup_BonusCards reads.
 */
#include "rewards/cards/BonusCardObject.h"

#include <array>

#include <fmt/core.h>

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/motion/Clock.h"
#include "platform/services/SocialNetwork.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "session/share/Popup_ShareDisabled.h"
#include "shell/Kernel.h"
#include "shell/popups/PopupManager.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/cards/Card.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr Rect CARD{0, 0.05, 1, 0.53};
constexpr Rect SHARE_BUTTON{0.1, 0.62, 0.8, 0.165};
constexpr Rect DISCARD_BUTTON{0.1, 0.805, 0.8, 0.165};

// Each character's index picks the name at the same index in the array below it, so the two must
// keep the same order. The same holds for the suits.
constexpr std::string_view RANKS = "23456789TJQKA";
constexpr std::array RANK_NAMES{"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                                "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
constexpr std::string_view SUITS = "cdhs";
constexpr std::array SUIT_NAMES{"Clubs", "Diamonds", "Hearts", "Spades"};

} // namespace

BonusCardObject::BonusCardObject(double width, double height, std::string_view cardFace, std::string_view cardBack,
                                 std::string cardId)
    : _cardId(std::move(cardId)) {
    const Rect area{0, 0, width, height};
    const Rect cardArea = partOf(area, CARD);
    _card = addChild(make<Card>("BIG", cardFace, cardBack));
    // One factor scales both sides, so the card keeps its proportions while its height becomes
    // that of the card area.
    _card->setSize(_card->size() * (cardArea.height / _card->height()));
    // A card's position is its middle, hence the centre and not a corner.
    _card->setPosition(cardArea.centre());

    _buttons = addChild(make<Sprite>());
    // An empty slot, whose face equals its back, has nothing to share or discard.
    _buttons->setVisible(cardFace != cardBack);
    listen(*addButton(Resource::GFX_BONUS_CARDS_SHARE_BUTTON, "Share", partOf(area, SHARE_BUTTON)), Button::TRIGGERED,
           &BonusCardObject::onShareTriggered);
    listen(*addButton(Resource::GFX_BONUS_CARDS_DISCARD_BUTTON, "Discard", partOf(area, DISCARD_BUTTON)),
           Button::TRIGGERED, &BonusCardObject::discard);
}

Ref<Button> BonusCardObject::addButton(std::string_view skin, const std::string& label, const Rect& area) {
    const auto button = _buttons->addChild(make<Button>(Theme::BONUS_CARD_OBJECT_BUTTON, label));
    button->setSkin(Kernel::image(skin));
    stretchOver(*button, area);
    return button;
}

// Gives the front's value, not the side on view, because Popup_BonusCards looks a slot up by it
// after share() has turned the card over.
const std::string& BonusCardObject::faceValue() const {
    return _card->frontValue();
}

std::string BonusCardObject::getCardName() const {
    const std::string& code = faceValue();
    // A slot letter such as "B" has one character and ends here with an empty name.
    if (code.size() != 2) return {};
    const std::size_t rank = RANKS.find(code[0]);
    const std::size_t suit = SUITS.find(code[1]);
    // find returns npos for an unknown character, which is larger than either size, so this also
    // catches failed searches. "As" gives rank 12 and suit 3, hence "Ace of Spades".
    if (rank >= RANK_NAMES.size() || suit >= SUIT_NAMES.size()) return {};
    return fmt::format("{} of {}", RANK_NAMES[rank], SUIT_NAMES[suit]);
}

void BonusCardObject::showFaceAfter(double delay) {
    _turn.cancel();
    _turn = clock().after(delay, guarded([this] { _card->showFront(); }));
}

void BonusCardObject::showBackAfter(double delay) {
    _turn.cancel();
    _turn = clock().after(delay, guarded(&BonusCardObject::showBack));
}

void BonusCardObject::showBack() {
    // A turn to the front that is still waiting would otherwise show the card again after it was
    // given up.
    _turn.cancel();
    _card->showBack();
    _buttons->setVisible(false);
}

void BonusCardObject::onShareTriggered() {
    if (UserData::Instance().facebookShare() && socialNetwork().isSupported()) return share();
    // The popup gets share() as its callback, so sharing can go on from there.
    PopupManager::Instance().push(make<Popup_ShareDisabled>(guarded(&BonusCardObject::share)));
}

void BonusCardObject::share() {
    // The server takes the card whether or not its link can then be posted.
    if (!socialNetwork().isSupported()) return;
    showBack();
    // Sent before "gBCP", so that the state is asked for after the share request.
    sendToZone("gBCS", Json::object({{"cardDBID", _cardId}, {"cardFace", faceValue()}}));
    sendToZone("gBCP");
}

void BonusCardObject::discard() {
    showBack();
    sendToZone("sBCD", Json::object({{"cardDBID", _cardId}}));
    sendToZone("gBCP");
}

} // namespace fennimar

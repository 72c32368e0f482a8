/*
 * Runs the bonus-card popup: the card slots above, and below them a panel that switches between
 * prizes and instructions. The constructor sets title and buttons; init adds the content, listens
 * for replies and then asks the server for the state. The "rBCP" reply fills in the prizes and
 * decides whether a claim is possible, while "rBCS" carries what is needed to share a card's link.
 */
#include "rewards/cards/Popup_BonusCards.h"

#include <algorithm>

#include "platform/core/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "rewards/cards/BonusCardHandRankArea.h"
#include "rewards/cards/BonusCardObject.h"
#include "rewards/cards/BonusCardObjectsArea.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "session/share/ShareData.h"
#include "shell/Config.h"
#include "shell/Kernel.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"
#include "ui/controls/FallbackButton.h"

namespace fennimar {

namespace {

// These names are given to the buttons in the constructor and used to find them again later, so
// both uses must agree.
constexpr const char* CLAIM_BUTTON_NAME = "BonusCardClaimPrizeButton";
constexpr const char* INFO_BUTTON_NAME = "BonusCardInfoButton";

constexpr Rect CARDS{0, 0, 1, 0.5};
constexpr Rect PANEL{0.01, 0.5, 0.98, 0.49};
// A plain length, unlike the rectangles above, which are shares of the content's size.
constexpr double PANEL_PADDING = 2;

// A face that is no playing card has an empty name and gets the generic text.
std::string shareMessage(const std::string& cardName) {
    const std::string& player = UserData::Instance().userName();
    return cardName.empty() ? StringData::getString("BONUS_CARDS_GENERIC_SHARE", player)
                            : StringData::getString("BONUS_CARDS_CARD_SHARE", player, cardName);
}

} // namespace

Popup_BonusCards::Popup_BonusCards() {
    setTitle(StringData::getString("BONUS_CARDS_TITLE"));
    setButtons({
        {.label = StringData::getString("BONUS_CARDS_CLAIM_PRIZE"),
         .triggeredHandler = guarded(&Popup_BonusCards::claimPrize),
         .name = CLAIM_BUTTON_NAME},
        {.label = StringData::getString("INFO"),
         .triggeredHandler = guarded(&Popup_BonusCards::toggleInfo),
         .name = INFO_BUTTON_NAME},
    });
    // Must follow setButtons, since it finds the button by name. Claiming stays off until the
    // server reports that it is possible.
    setClaimEnabled(false);
}

void Popup_BonusCards::init() {
    YoltBasePopup::init();
    const Rect cards = partOf(contentBounds(), CARDS);
    _cards = _content->addChild(make<BonusCardObjectsArea>(cards.width, cards.height));
    // Creates the prize table that onReply writes to, so it comes before the listener.
    addPanel(partOf(contentBounds(), PANEL));

    // Listening starts before the request goes out, so its reply cannot be missed.
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Popup_BonusCards::onReply);
    sendToZone("gBCP");
}

// Prizes and instructions share the same inner area, so only one may be visible; the instructions
// start hidden.
void Popup_BonusCards::addPanel(const Rect& area) {
    _content->addChild(nineSlice(Kernel::texture(Resource::GFX_BONUS_CARDS_INFO_BG), area));
    const Rect inner = area.inset(PANEL_PADDING);
    _prizes = _content->addChild(make<BonusCardHandRankArea>(inner.width, inner.height));
    _prizes->setPosition(inner.x, inner.y);
    _info = _content->addChild(make<Label>(Theme::BONUS_CARD_INFO, StringData::getString("BONUS_CARDS_INFO")));
    stretchOver(*_info, inner);
    _info->setVisible(false);
}

void Popup_BonusCards::setClaimEnabled(bool enabled) {
    _buttons->getButtonByName(CLAIM_BUTTON_NAME)->setEnabled(enabled);
}

void Popup_BonusCards::claimPrize() {
    // Blocks a second claim while this one is on its way; an "rBCP" reply with a positive number
    // in field 3 enables the button again.
    setClaimEnabled(false);
    _cards->hideCards();
    sendToZone("sBCCP");
}

void Popup_BonusCards::toggleInfo() {
    _showingInfo = !_showingInfo;
    _info->setVisible(_showingInfo);
    _prizes->setVisible(!_showingInfo);
    // The label names the view that the next tap brings, not the one on show.
    _buttons->getButtonByName(INFO_BUTTON_NAME)
        ->setLabel(StringData::getString(_showingInfo ? "BONUS_CARDS_HAND_RANKS" : "INFO"));
}

void Popup_BonusCards::onReply(const Reply& reply) {
    if (reply.name() == "rBCP") {
        // Field 2 holds the table's items, separated by commas, each in the form "name|prize", as
        // in "One Pair|50,Two Pair|100".
        _prizes->updateHandRanks(reply.list(2, ','));
        // An "rBCS" reply without a share id in field 2 is ignored, as are replies with other
        // names.
        setClaimEnabled(reply.integer(3) > 0);
    } else if (reply.name() == "rBCS" && !reply.text(2).empty()) {
        shareCard(reply.text(2), reply.text(3));
    }
}

void Popup_BonusCards::shareCard(const std::string& shareId, const std::string& code) const {
    // Compares the code with each slot's face and takes the first match. cardObjects() returns a
    // reference, so both calls give iterators into the same vector.
    const auto slot = std::ranges::find(_cards->cardObjects(), code, &BonusCardObject::faceValue);
    // Nothing is shared for a code that no slot has.
    if (slot == _cards->cardObjects().end()) return;

    // The code "As" gives "cAs", and the message then names the "Ace of Spades".
    const BonusCardShareData card(shareId, code.empty() ? "BonusCardGeneric" : "c" + code,
                                  shareMessage((*slot)->getCardName()));
    // The callback captures nothing of the popup, so it can run after the popup is gone.
    SessionManager::Instance().shareLink(card.getLink(Config::BASE_URL), [](const ShareOutcome& outcome) {
        trace("Popup_BonusCards: shared {}, cancelled {}, error '{}'", outcome.success, outcome.userCancelled,
              outcome.error);
    });
}

} // namespace fennimar

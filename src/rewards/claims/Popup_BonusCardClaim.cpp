/*
 * Shows the outcome of a claim beside a picture of the card, with a second button that opens the
 * player's own cards. The close callback comes from the caller and is passed on unchanged.
 */
#include "rewards/claims/Popup_BonusCardClaim.h"

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "rewards/cards/Popup_BonusCards.h"
#include "shell/Kernel.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"

namespace fennimar {

Popup_BonusCardClaim::Popup_BonusCardClaim(std::string message, std::string cardFaceValue, Callback<> onClose)
    : BaseImageMessagePopup(StringData::getString("BONUS_CARD_CLAIM_TITLE"), std::move(message)),
      _cardFaceValue(std::move(cardFaceValue)) {
    setButtons({
        {.label = StringData::getString("OKAY")},
        {.label = StringData::getString("DAILY_BONUS_VIEW_MY_CARDS"),
         .triggeredHandler = [] { PopupManager::Instance().push(make<Popup_BonusCards>()); }},
    });
    setOnCloseCallback(std::move(onClose));
}

void Popup_BonusCardClaim::init() {
    BaseImageMessagePopup::init();
    // A face value with no sprite, such as an empty one, falls back to the general claim picture.
    std::string picture = Resource::getCardSprite("player", _cardFaceValue);
    if (picture.empty()) picture = Resource::getCardSprite("big", "CLAIM");
    // The container is emptied after the base class has run, so that the card replaces any picture
    // already there.
    _imageContainer->disposeChildren();
    cover(*_imageContainer->addChild(Kernel::image(picture)), imageArea());
}

} // namespace fennimar

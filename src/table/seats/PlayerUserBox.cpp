/*
 * Turns the common seat box into the local player's: UserBox builds its parts, then the
 * constructor hides, moves or replaces some of them. The rest of the code mainly keeps the refill
 * button right. Its state depends on the cash in the details box, the room's highest buy-in, the
 * refilled flag, the avatar's sat-out state and the table mode. Events from the details box and
 * the avatar run that check again, as do setHasRefilled and updateUser.
 */
#include "table/seats/PlayerUserBox.h"

#include "game/cashier/Popup_RefillChips.h"
#include "platform/net/game/Room.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/pictures/FlagButton.h"
#include "shell/popups/PopupManager.h"
#include "social/pickers/Popup_FlagSelect.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/ShownTable.h"
#include "table/cards/PlayerUserCards.h"
#include "table/seats/TableUserFriendButton.h"
#include "table/seats/TableUserLikeButton.h"
#include "table/seats/UserAvatar.h"
#include "table/seats/UserDetailsBox.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

// Fractions of the picture's size, from its centre.
constexpr double DETAILS_TOP = 0.35;
constexpr Point GIFT_BUTTON{0.55, 0.222};
constexpr Point FLAG_BUTTON{-0.55, 0.222};
/// Clear of the raised cards.
constexpr double CROWN_AND_GIFT_SPREAD = 0.92;

constexpr double CARD_HEIGHT = 0.35;
constexpr double REFILL_SIZE = 0.6;
/// From the box's position in the centre panel to the middle of the felt's bottom edge, in fractions of the felt.
constexpr Anchor TO_FELT_BOTTOM{0.4363, 0.97};

} // namespace

// The seat index is -1 until setSeatIndex gives a real one. The offsets that the base works out
// from it are replaced below.
PlayerUserBox::PlayerUserBox(double avatarSize) : UserBox(-1, avatarSize) {
    _likeButton->setVisible(false);
    // Hiding the button would not last, because updateFriendStatus shows it again unless it knows
    // that this is the player's box.
    _friendButton->setIsPlayer(true);
    _detailsBox->showAsPlayer();
    _detailsBox->setY(DETAILS_TOP * avatarSize);
    place(*_flag, FLAG_BUTTON * avatarSize, Anchor::RIGHT);
    place(*_giftButton, GIFT_BUTTON * avatarSize, Anchor::LEFT);
    replaceCards();
    addRefillButton();

    // These replace the base's offsets. With a picture of 100, the crown's point lies 92 left of
    // the felt's bottom middle and the gift's 92 right of it.
    const Point feltBottom = feltArea().at(TO_FELT_BOTTOM);
    const Point spread{CROWN_AND_GIFT_SPREAD * avatarSize, 0};
    tableCrownOffset = feltBottom - spread;
    giftOffset = feltBottom + spread;

    readRoom();
    updateRefillChipsState();
    listen(*_flag, Button::TRIGGERED, [] { PopupManager::Instance().pushOnce<Popup_FlagSelect>(); });
    listen(*_userAvatar, UserAvatar::SAT_OUT_SET, &PlayerUserBox::updateRefillChipsState);
    listen(*_detailsBox, UserDetailsBox::CASH_SET, &PlayerUserBox::onCashSet);
    listen(UserData::Instance(), UserData::DATA_CHANGE, &PlayerUserBox::onProfileChanged);
}

void PlayerUserBox::replaceCards() {
    // The base has already added its own cards as a child, so they are disposed of before the
    // field takes the new ones. Index 0 puts those behind the picture and the plate, where the
    // base's cards lay above them.
    _cards->dispose();
    _cards = addChildAt(make<PlayerUserCards>(ofFeltHeight(CARD_HEIGHT)), 0);
    const Size room = Kernel::contentArea.size();
    // The clip ends at the cards' own y of 0, so whatever hangs below that is cut off, while the
    // sides and the top leave a whole content area of room.
    clip(*_cards, {-room.width / 2, -room.height, room.width, room.height});
}

void PlayerUserBox::addRefillButton() {
    // Reads the plate's final bounds, so this has to run after the constructor has moved the plate
    // and given it the player's form.
    const Rect details = _detailsBox->bounds();
    const double side = REFILL_SIZE * details.height;
    _refillChipsButton =
        addChild(pictureButton(Theme::DOWN_SHRINK_BUTTON, Resource::GFX_TABLE_PROFILE_REFILL_CHIPS, side));
    _refillChipsButton->setMinTouchSize(2 * side, 2 * side);
    place(*_refillChipsButton, details.at(Anchor::RIGHT), Anchor::LEFT);
    listen(*_refillChipsButton, Button::TRIGGERED, [this] {
        // Taken away at once so that a second tap cannot send the request again. The next
        // updateRefillChipsState decides afresh.
        setAvailable(*_refillChipsButton, false);
        sendToRoom("sCRfI");
    });
}

void PlayerUserBox::setHasRefilled(bool hasRefilled) {
    _hasRefilled = hasRefilled;
    updateRefillChipsState();
}

void PlayerUserBox::updateUser(User* user) {
    UserBox::updateUser(user);
    readRoom();
    // An empty seat clears the flag; otherwise it keeps its value. The call is needed in both
    // cases, since the base set the cash before readRoom took the new limits, and the check must
    // run with those.
    setHasRefilled(user && _hasRefilled);
}

void PlayerUserBox::readRoom() {
    const Room* room = shownTableRoom();
    // Without a room both limits are 0, so no cash of 0 or more is below the maximum and the
    // refill button stays unavailable. The table mode keeps its last value.
    _roomBuyinMin = room ? room->numberVariable("buyin_min") : 0;
    _roomBuyinMax = room ? room->numberVariable("buyin_max") : 0;
    if (room) _tableMode = TableMode{room->integerVariable("table_mode")};
}

void PlayerUserBox::updateRefillChipsState() {
    // With a maximum of 200, a player holding 150 has room for more, while one holding exactly 200
    // has not.
    const bool hasRoom = _detailsBox->currentCash() < _roomBuyinMax;
    setAvailable(*_refillChipsButton, hasRoom && !_hasRefilled && !_userAvatar->isSatout() && isCashGame(_tableMode));
}

void PlayerUserBox::handleRefillChips(double cash) {
    PopupManager::Instance().pushOnce<Popup_RefillChips>(_detailsBox->currentCash(), cash, _roomBuyinMin,
                                                         _roomBuyinMax);
}

void PlayerUserBox::onCashSet() {
    updateRefillChipsState();
    // An open refill popup follows the cash as it changes, for instance when a hand ends while the
    // player is still choosing.
    if (auto* refill = PopupManager::Instance().getType<Popup_RefillChips>()) {
        refill->setTableCash(_detailsBox->currentCash());
    }
}

void PlayerUserBox::onProfileChanged() {
    if (user()) _userAvatar->updateAvatar(user()->getName(), UserData::Instance().avatarUrl());
}

} // namespace fennimar

/*
 * Builds a seat around its picture, whose centre is the origin, with sizes and positions mostly
 * given as fractions of the picture's size. updateUser is the way in for data: it stores the user,
 * shows or hides the box and hands the user's variables to the parts, after which the friend and
 * like buttons ask the server for their own state. cleanUser clears what belongs to a hand and
 * leaves the user in place. PlayerUserBox rearranges the finished parts after this constructor has
 * run.
 */
#include "table/seats/UserBox.h"

#include "game/gifts/Popup_Gifts.h"
#include "platform/net/game/Room.h"
#include "session/ServerConnection.h"
#include "shell/pictures/FlagButton.h"
#include "shell/popups/PopupManager.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/ShownTable.h"
#include "table/cards/UserCards.h"
#include "table/felt/TableCrown.h"
#include "table/felt/TableGift.h"
#include "table/seats/TableUserFriendButton.h"
#include "table/seats/TableUserLikeButton.h"
#include "table/seats/UserAvatar.h"
#include "table/seats/UserDetailsBox.h"
#include "table/seats/UserSpeechBubble.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

// Fractions of the picture's size, from its centre.
constexpr Rect DETAILS{-0.75, 0.45, 1.5, 0.45};
constexpr double BUTTON_SIZE = 0.32;
// Slightly more than BUTTON_SIZE, which leaves a gap: with a picture of 100 the buttons are 32
// high and their centres 34 apart, so 2 remain between them.
constexpr double BUTTON_PITCH = 0.34;
constexpr double CARD_HEIGHT = 0.45;
constexpr Point CARDS{-0.45, -0.2};
constexpr Point BUBBLE{0, -0.3};

constexpr double BUBBLE_HEIGHT = 0.066;

/// The display position just right of the player's own, whose left end lies over the player's raised cards.
constexpr int RIGHT_OF_PLAYER = 3;

} // namespace

UserBox::UserBox(int seatIndex, double avatarSize) : _seatIndex(seatIndex) {
    _userAvatar = addChild(make<UserAvatar>(avatarSize));
    // The avatar's own origin is its top left corner, so it has to be centred here for the
    // fractions above to count from the picture's centre.
    centreAt(*_userAvatar, {});

    _detailsBox = addChild(make<UserDetailsBox>(DETAILS.width * avatarSize, DETAILS.height * avatarSize));
    _detailsBox->setPosition(DETAILS.at(Anchor::TOP_LEFT) * avatarSize);
    // With a picture of 100 the plate runs from (-75, 45) to (75, 90), which puts the crown's
    // point at (-75, 67.5) and the gift's at (75, 67.5).
    tableCrownOffset = DETAILS.at(Anchor::LEFT) * avatarSize;
    giftOffset = DETAILS.at(Anchor::RIGHT) * avatarSize;
    if (seatIndex == RIGHT_OF_PLAYER) {
        // The crown, which lies left of its point, moves to the other end, beyond the gift.
        tableCrownOffset = giftOffset + Point{TableGift::pictureSide() + TableCrown::size().width, 0};
    }

    addButtons(avatarSize);

    // Added after the picture, plate and buttons, so the cards lie over them, and the speech
    // bubble lies over the cards.
    _cards = addChild(make<UserCards>(CARD_HEIGHT * avatarSize));
    _cards->setPosition(CARDS * avatarSize);
    _speechBubble = addChild(make<UserSpeechBubble>(ofFeltHeight(BUBBLE_HEIGHT)));
    _speechBubble->setPosition(BUBBLE * avatarSize);
}

void UserBox::addButtons(double avatarSize) {
    const double side = BUTTON_SIZE * avatarSize;
    const auto add = [&](auto button, Point edge) {
        button->setSize(side, side);
        // The sign of x picks the side that touches the picture, so a button grows away from it:
        // at -0.5 its right side is placed on the picture's left edge. This comes before the move
        // below, which gives the reference away.
        place(*button, edge * avatarSize, edge.x < 0 ? Anchor::RIGHT : Anchor::LEFT);
        return addChild(std::move(button));
    };
    _flag = add(make<FlagButton>(), {0.5, BUTTON_PITCH});
    _friendButton = add(make<TableUserFriendButton>(), {-0.5, BUTTON_PITCH});
    _likeButton = add(make<TableUserLikeButton>(), {0.5, -BUTTON_PITCH});
    _giftButton =
        add(pictureButton(Theme::DOWN_SHRINK_BUTTON, Resource::GFX_TABLE_PROFILE_GIFT_BUTTON, side), {0.5, 0});
    listen(*_giftButton, Button::TRIGGERED, &UserBox::openGifts);
    setGiftButtonState(false);
}

int UserBox::id() const {
    return _user ? _user->getId() : -1;
}

void UserBox::updateUser(User* user) {
    _user = user;
    // A null user hides the box and ends the update. The parts keep the last user's data, unseen,
    // until the next user replaces it.
    setVisible(user != nullptr);
    if (!user) return;

    // The user's name holds the database id that the server requests take. The name to display is
    // the realName variable, and getId gives the separate server user id.
    const std::string& uid = user->getName();
    const Room* room = ServerConnection::Instance().getActiveRoom();
    _userAvatar->updateAvatar(uid);
    _userAvatar->updateEliteStatus(user->integerVariable("vip_active") == 1);
    _userAvatar->updateTableKing(room && room->getVariable("tableKing") == uid);
    _detailsBox->updateUsername(user->getVariable("realName"));
    _detailsBox->updateCash(user->numberVariable("table_cash"));
    _friendButton->updateUser(uid, user->getId());
    _likeButton->updateUser(uid);
    _flag->updateFlag(user->integerVariable("flag"));
}

void UserBox::cleanUser(bool animate) {
    _cards->hideCards(animate);
    _detailsBox->updateTurnString({});
    _detailsBox->stopTimer();
}

void UserBox::setGiftButtonState(bool active) {
    setAvailable(*_giftButton, active);
}

void UserBox::openGifts() {
    if (!_user) return;
    PopupManager::Instance().push(make<Popup_Gifts>(_user->getId(), _user->getName(), _user->getVariable("realName")));
}

} // namespace fennimar

#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

class Button;
class FlagButton;
class TableUserFriendButton;
class TableUserLikeButton;
class User;
class UserAvatar;
class UserCards;
class UserDetailsBox;
class UserSpeechBubble;

/// One seated player, with everything that stands around their picture. Its origin is the picture's centre.
class UserBox : public Sprite {
public:
    UserBox(int seatIndex, double avatarSize);

    /// The display position.
    int seatIndex() const { return _seatIndex; }
    /// Null, and -1, while the seat is empty.
    User* user() const { return _user; }
    int id() const;

    UserAvatar& avatar() const { return *_userAvatar; }
    UserDetailsBox& detailsBox() const { return *_detailsBox; }
    FlagButton& flag() const { return *_flag; }
    TableUserFriendButton& friendButton() const { return *_friendButton; }
    TableUserLikeButton& likeButton() const { return *_likeButton; }
    UserCards& cards() const { return *_cards; }
    UserSpeechBubble& speechBubble() const { return *_speechBubble; }

    /// Shows that user, or hides the box.
    virtual void updateUser(User* user);
    /// Takes away what belongs to a hand: the cards, the action text and the timer.
    void cleanUser(bool animate);
    void setGiftButtonState(bool active);

    /// Added to `position()`, they give the points of the felt at which the crown and the gift stand.
    Point tableCrownOffset;
    Point giftOffset;

protected:
    int _seatIndex;
    Ref<UserAvatar> _userAvatar;
    Ref<UserDetailsBox> _detailsBox;
    Ref<FlagButton> _flag;
    Ref<TableUserFriendButton> _friendButton;
    Ref<TableUserLikeButton> _likeButton;
    Ref<Button> _giftButton;
    Ref<UserCards> _cards;
    Ref<UserSpeechBubble> _speechBubble;

private:
    void addButtons(double avatarSize);
    void openGifts();

    Ref<User> _user;
};

} // namespace fennimar

#pragma once

#include <optional>
#include <string>

#include "platform/display/Sprite.h"
#include "social/profile/ProfileOverview.h"

namespace fennimar {

class Button;
class FlagButton;
class GoldBorderIcon;
class Reply;
struct MuteChange;

/// The profile page's row of ringed buttons. For another player: block, buddy, like and flag. For the signed-in one:
/// the VIP time, the likes received and the choice of flag.
class ProfileActions : public Sprite {
public:
    /// `sfsId` is the player's server user id, or 0.
    ProfileActions(std::string userId, int sfsId, bool isYou, const Rect& area);

    void show(const ProfileOverview& overview);
    void setVipEnd(double vipEnd);
    void setFlag(int flag);

protected:
    void onDispose() override;

private:
    enum Slot { FIRST, SECOND, THIRD, FOURTH, SLOT_COUNT };

    Ref<Button> addButton(const Ref<GoldBorderIcon>& icon, Slot slot);
    void moveTo(Button& button, Slot slot) const;
    void offerOwnActions();
    void offerActionsOnOthers();

    void onReply(const Reply& reply);
    void onMuteChange(const MuteChange& change);
    bool isBlocked() const { return _isBlocked || _friendStatus == FriendStatus::BLOCKED; }
    void setFriendStatus(FriendStatus status);
    void showLike();
    void takeFlagPicture();
    void releaseFlagPicture();

    void changeBuddy() const;
    void toggleLike();
    void openShop();

    std::string _userId;
    int _sfsId;
    bool _isYou;
    Rect _area;

    FriendStatus _friendStatus = FriendStatus::NONE;
    bool _isBlocked = false;
    bool _isLoved;
    std::optional<double> _likeCount;
    std::optional<int> _flag;
    bool _holdsFlagPicture = false;

    /// The first is on the own page only, the other two on any other.
    Ref<Button> _vipButton;
    Ref<Button> _blockButton;
    Ref<Button> _buddyButton;
    Ref<GoldBorderIcon> _likeIcon;
    Ref<Button> _likeButton;
    Ref<GoldBorderIcon> _flagIcon;
    Ref<Button> _flagButton;
    /// Never seen: it fetches the flags.
    Ref<FlagButton> _flagSource;
};

} // namespace fennimar

/*
 * Divides an area into four equal slots of ringed buttons and keeps their labels, pictures and
 * enabled states in step with the player's data. The like and flag buttons exist on every page,
 * while the others are made by offerOwnActions() or offerActionsOnOthers() and stay null on the
 * other kind of page. show() brings the first values, and server replies and block changes then
 * update them. Flag pictures are borrowed from a hidden FlagButton and have to be given back.
 */
#include "social/profile/ProfileActions.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "rewards/shop/Popup_Shop.h"
#include "session/BlockHelper.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/pictures/FlagButton.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/StringData.h"
#include "social/pickers/Popup_FlagSelect.h"
#include "social/profile/GoldBorderIcon.h"
#include "style/Resource.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

// BLOCKED also ends up with "ADD_FRIEND", which does not show because the buddy button is hidden
// then.
std::string_view buddyLabelId(FriendStatus status) {
    if (status == FriendStatus::BUDDIES) return "REMOVE_FRIEND";
    return status == FriendStatus::REQUEST_SENT ? "PENDING_FRIEND" : "ADD_FRIEND";
}

} // namespace

// Fields are initialised in the order of their declaration: addButton() needs _area, and each icon
// must exist before its button, so moving fields in the header can break this. On the own page
// _isLoved stays true, since show() does not touch it there.
ProfileActions::ProfileActions(std::string userId, int sfsId, bool isYou, const Rect& area)
    : _userId(std::move(userId)),
      _sfsId(sfsId),
      _isYou(isYou),
      _area(area),
      _isLoved(isYou),
      _likeIcon(make<GoldBorderIcon>()),
      _likeButton(addButton(_likeIcon, THIRD)),
      _flagIcon(make<GoldBorderIcon>()),
      _flagButton(addButton(_flagIcon, FOURTH)),
      _flagSource(addChild(make<FlagButton>())) {
    _flagSource->setVisible(false);
    // A picture that could not be had at first is tried again when the source reports that it is
    // complete.
    listen(*_flagSource, FlagButton::COMPLETE, &ProfileActions::takeFlagPicture);
    showLike();
    isYou ? offerOwnActions() : offerActionsOnOthers();
}

Ref<Button> ProfileActions::addButton(const Ref<GoldBorderIcon>& icon, Slot slot) {
    auto button = addChild(make<Button>(Theme::PROFILE_BIG_BUTTON));
    button->setIcon(icon);
    moveTo(*button, slot);
    return button;
}

void ProfileActions::moveTo(Button& button, Slot slot) const {
    // An area 400 wide gives slots of 100, so THIRD starts 200 from the left edge.
    const double width = _area.width / int{SLOT_COUNT};
    stretchOver(button, {_area.x + int{slot} * width, _area.y, width, _area.height});
}

void ProfileActions::offerOwnActions() {
    _vipButton = addButton(make<GoldBorderIcon>(Resource::GFX_PROFILE_ELITE), SECOND);
    listen(*_vipButton, Button::TRIGGERED, &ProfileActions::openShop);
    // The own likes are shown as a count but cannot be toggled.
    _likeButton->setEnabled(false);
    _flagButton->setLabel(StringData::getString("FLAG_CHANGE"));
    listen(*_flagButton, Button::TRIGGERED, [] { PopupManager::Instance().pushOnce<Popup_FlagSelect>(); });
}

void ProfileActions::offerActionsOnOthers() {
    BlockHelper& mutes = BlockHelper::Instance();
    listen(mutes, BlockHelper::SETTING_CHANGE, &ProfileActions::onMuteChange);
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &ProfileActions::onReply);

    _blockButton = addButton(make<GoldBorderIcon>(Resource::GFX_PROFILE_BLOCK), FIRST);
    // Hidden until setFriendStatus() knows the relation, on which both the label and the slot
    // depend.
    _blockButton->setVisible(false);
    listen(*_blockButton, Button::TRIGGERED,
           [this] { BlockHelper::Instance().itIsBlocked(BlockHelper::BLOCK, _userId, !isBlocked(), true); });

    _buddyButton = addButton(make<GoldBorderIcon>(Resource::GFX_PROFILE_ADD_FRIEND), SECOND);
    _buddyButton->setVisible(false);
    listen(*_buddyButton, Button::TRIGGERED, &ProfileActions::changeBuddy);

    listen(*_likeButton, Button::TRIGGERED, &ProfileActions::toggleLike);
    _flagButton->setLabel(StringData::getString("FLAG_COUNTRY"));
}

void ProfileActions::show(const ProfileOverview& overview) {
    setFlag(overview.flag);
    _likeCount = overview.likeCount;
    if (_isYou) {
        setVipEnd(overview.vipEnd);
    } else {
        // Both values are stored before setFriendStatus() runs, because it reads _isBlocked
        // through isBlocked().
        _isLoved = overview.isLoved;
        _isBlocked = overview.isBlocked;
        setFriendStatus(overview.friendStatus);
    }
    showLike();
}

void ProfileActions::setVipEnd(double vipEnd) {
    // An empty text means that no VIP time is left, and the button then invites the player to
    // join.
    const std::string timeLeft = vipTimeLeft(vipEnd);
    if (_vipButton) _vipButton->setLabel(timeLeft.empty() ? StringData::getString("JOIN_ELITE") : timeLeft);
}

void ProfileActions::onReply(const Reply& reply) {
    // Replies about other players arrive here too and are dropped by the id in field 2.
    if (reply.text(2) != _userId) return;

    if (reply.name() == "rFS") {
        const Json relation = Json::read(reply.text(3));
        const FriendStatus status = friendStatusOf(relation["friendStatus"].integer());
        // A block outranks whatever friend status comes with it.
        setFriendStatus(relation["isBlocked"].flag() ? FriendStatus::BLOCKED : status);
    } else if (reply.name() == "rLU") {
        _isLoved = reply.integer(3) == 1;
        // Ends the wait that toggleLike() began, and the server's answer overrides the state shown
        // meanwhile.
        _likeButton->setEnabled(true);
        showLike();
    }
}

void ProfileActions::onMuteChange(const MuteChange& change) {
    if (change.dbid != _userId || change.setting != BlockHelper::BLOCK) return;
    // isBlocked() is true if either field says so, hence both are updated. After an unblock the
    // status is NONE whatever it was before, so the buddy button offers to add the player.
    _isBlocked = change.value;
    setFriendStatus(change.value ? FriendStatus::BLOCKED : FriendStatus::NONE);
}

void ProfileActions::setFriendStatus(FriendStatus status) {
    _friendStatus = status;

    // With NONE, block and buddy stand side by side in FIRST and SECOND. A buddy or a pending
    // request leaves only the buddy button. A blocked player leaves only the unblock button, moved
    // to SECOND where the buddy button was.
    _blockButton->setVisible(isBlocked() || status == FriendStatus::NONE);
    _blockButton->setLabel(StringData::getString(isBlocked() ? "UNBLOCK_USER" : "BLOCK_USER"));
    moveTo(*_blockButton, isBlocked() ? SECOND : FIRST);

    _buddyButton->setVisible(!isBlocked());
    _buddyButton->setEnabled(status != FriendStatus::REQUEST_SENT);
    _buddyButton->setLabel(StringData::getString(buddyLabelId(status)));
}

void ProfileActions::showLike() {
    _likeIcon->setIcon(_isLoved ? Resource::GFX_PROFILE_UNLOVE : Resource::GFX_PROFILE_LOVE);
    // Until a count has arrived the button keeps its label. A count of 1 takes no "s", while 0 and
    // 2 do.
    if (!_likeCount) return;
    _likeButton->setLabel(
        fmt::format("{} {}{}", numberText(*_likeCount), StringData::getString("LOVE"), _likeCount == 1 ? "" : "s"));
}

void ProfileActions::setFlag(int flag) {
    flag = std::max(flag, 0);
    // _flag is empty at first and differs from any number, so even flag 0 gets through the first
    // time.
    if (flag == _flag) return;

    // The release uses the old _flag, so it must come before the assignment.
    releaseFlagPicture();
    _flag = flag;
    takeFlagPicture();
}

void ProfileActions::takeFlagPicture() {
    // At most one picture is held, so a repeated COMPLETE does not retain it twice. A null picture
    // empties the ring and leaves the way open for another try.
    if (_holdsFlagPicture) return;
    const Ref<Texture> picture = _flagSource->retainTexture(*_flag);
    _holdsFlagPicture = picture != nullptr;
    _flagIcon->setIcon(picture);
}

void ProfileActions::releaseFlagPicture() {
    // Clearing the mark while reading it keeps a second call from releasing the same picture
    // again.
    if (std::exchange(_holdsFlagPicture, false)) _flagSource->releaseTexture(*_flag);
}

void ProfileActions::changeBuddy() const {
    // Nothing changes on screen here: the buttons follow when "rFS" reports the new relation.
    if (_friendStatus == FriendStatus::BUDDIES) return sendToZone("sRB", Json::object({{"id", _userId}}));
    sendToZone("sAB",
               Json::object({{"id", _userId}, {"sfid", _sfsId}, {"sending_name", UserData::Instance().userName()}}));
}

void ProfileActions::toggleLike() {
    // The expected result is shown at once, and the button stays locked until "rLU" so that
    // toggles cannot overlap.
    _likeButton->setEnabled(false);
    _isLoved = !_isLoved;
    // An unknown count starts from 0, and taking a like away from 0 stays at 0 instead of giving
    // -1.
    _likeCount = std::max(0.0, _likeCount.value_or(0) + (_isLoved ? 1 : -1));
    showLike();
    sendToZone("sLU", Json::object({{"id", _userId}, {"like", _isLoved ? 1 : 0}}));
}

void ProfileActions::openShop() {
    // Locked while the shop exists, so that repeated presses do not stack several shops.
    _vipButton->setEnabled(false);
    const auto shop = make<Popup_Shop>();
    shop->atDispose(guarded([this] { _vipButton->setEnabled(true); }));
    PopupManager::Instance().push(shop);
}

void ProfileActions::onDispose() {
    releaseFlagPicture();
    Sprite::onDispose();
}

} // namespace fennimar

/*
 * Passes chat, gifts, likes, friend states, crowns and invitations on to the seat, felt, log or
 * banner that shows them. Handlers that touch one person's box first look up the seat through
 * _seats and check it with isSeat(), since that person may not be seated. New chat lines, gift
 * changes and likes from a blocked account are dropped by isMuted(). A gift comes by two roads:
 * the user variable "item_id" places it on the felt, and the purchase message writes the line in
 * the log.
 */
#include "game/Table.h"
#include "game/banners/Notification_FriendInvite.h"
#include "game/banners/Notification_UserLove.h"
#include "game/play/SharedViews.h"
#include "game/play/TableLog.h"
#include "game/play/TableSeats.h"
#include "game/zones/ZoneDisplayNames.h"
#include "platform/core/Text.h"
#include "session/BlockHelper.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/banners/NotificationManager.h"
#include "shell/pictures/FlagButton.h"
#include "shell/text/StringData.h"
#include "table/felt/TableCrown.h"
#include "table/felt/TableGiftData.h"
#include "table/felt/TableGifts.h"
#include "table/seats/TableUserFriendButton.h"
#include "table/seats/TableUserLikeButton.h"
#include "table/seats/UserAvatar.h"
#include "table/seats/UserSpeechBubble.h"

namespace fennimar {

namespace {

/// The parts of the user variable "item_id".
enum ItemField { GIFT_ID, GIFT_NAME, IS_ELITE, SENDER_SEAT };

/// A public message begins with "[0]", or with "[1]" from an administrator.
constexpr std::size_t CHAT_PREFIX_LENGTH = 3;

Fields itemOf(const User& user) {
    return {user.getVariable("item_id"), '|'};
}

bool isMuted(int setting, const std::string& dbid) {
    return BlockHelper::Instance().isItBlocked(setting, dbid);
}

} // namespace

// "[1]Hello" splits into the prefix "[1]" and the body "Hello". The prefix is cut off whatever it
// holds, so it never shows in the log or the bubble.
void Table::handlePublicMessage(const ChatMessage& message) {
    const std::string_view prefix = firstCharacters(message.text, CHAT_PREFIX_LENGTH);
    const std::string body = message.text.substr(prefix.size());
    // The size is checked first, because a very short text has no second character to read.
    const bool isAdmin = prefix.size() > 1 && prefix[1] == '1';
    const int seat = _seats->seatOf(message.sender->getId());

    // Comes before the block check, so a block can't hide an administrator who has no seat. A
    // seated one is treated like a player below.
    if (isAdmin && !isSeat(seat)) return _log->adminSaid(body);
    if (isMuted(BlockHelper::CHAT, message.sender->getName())) return;
    _log->said(*message.sender, seat, body);
    if (isSeat(seat) && UserData::Instance().showChatBubbles()) _seats->box(seat).speechBubble().setMessage(body);
}

void Table::showStandingGifts() {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const User* user = _seats->box(seat).user();
        if (!user || !itemOf(*user).has(GIFT_ID)) continue;
        // The gift lies there already, so it gets an empty starting point, unlike in
        // userItemChanged().
        _tableGifts->updateGift(seat, {itemOf(*user).integer(GIFT_ID)}, false, {}, _seats->giftPoint(seat));
    }
}

// With "12|Rose|1|3" on the user at seat 5, gift 12 named Rose, marked elite, goes from seat 3 to
// seat 5.
void Table::userItemChanged(const User& user) {
    const Fields item = itemOf(user);
    const int seat = _seats->seatOf(user.getId());
    const int senderSeat = item.integer(SENDER_SEAT);
    // Seat 0 is a real seat, so a missing sender field has to be told apart from a zero.
    if (!item.has(SENDER_SEAT) || !isSeat(seat) || !isSeat(senderSeat)) return;
    const User* sender = _seats->box(senderSeat).user();
    if (!sender || isMuted(BlockHelper::GIFTS, sender->getName())) return;

    _tableGifts->updateGift(seat, {item.integer(GIFT_ID), item.text(GIFT_NAME), item.flag(IS_ELITE)}, _clientReady,
                            _seats->giftPoint(senderSeat), _seats->giftPoint(seat));
}

void Table::handleGiftPurchase(int buyerSfid, int targetSfid, const std::string& giftName,
                               const std::string& buyerDbid) {
    if (!isMuted(BlockHelper::GIFTS, buyerDbid)) _log->giftBought(buyerSfid, targetSfid, giftName);
}

void Table::userFlagChanged(const User& user) {
    if (const int seat = _seats->seatOf(user.getId()); isSeat(seat)) {
        _seats->box(seat).flag().updateFlag(user.integerVariable("flag"));
    }
}

void Table::handleTableCrown(int seat) {
    // A repeated seat changes nothing. A value below SEAT_COUNT that is no seat still passes, and
    // clears the crown's position.
    if (seat >= SEAT_COUNT || seat == _currTableCrown) return;
    _currTableCrown = seat;
    _tableCrown->setPosition(isSeat(seat) ? std::optional(_seats->crownPoint(seat)) : std::nullopt, _clientReady);
}

void Table::roomTableKingChanged() {
    const int kingsSeat = _seats->seatOfAccount(_room->getVariable("tableKing"));
    // Goes through all the seats, so the former king loses the mark in the same pass that gives it
    // to the new one.
    for (int seat = 0; seat < SEAT_COUNT; ++seat) _seats->box(seat).avatar().updateTableKing(seat == kingsSeat);
}

void Table::handleLikedUser(const std::string& dbid, bool isLiked) {
    if (const int seat = _seats->seatOfAccount(dbid); isSeat(seat)) {
        _seats->box(seat).likeButton().updateLikeStatus(dbid, isLiked);
    }
}

void Table::handleFriendStatus(const std::string& dbid, const Json& status) {
    if (const int seat = _seats->seatOfAccount(dbid); isSeat(seat)) {
        _seats->box(seat).friendButton().updateFriendStatus(dbid, status);
    }
}

void Table::handleUserLike(const std::string& dbid, const std::string& name, bool alreadyLikes) {
    if (isMuted(BlockHelper::LOVE, dbid)) return;
    NotificationManager::Instance().push(make<Notification_UserLove>(dbid, name, alreadyLikes));
}

void Table::handleAllInPreFlopWarning(int sfid, const std::string& name, int count) {
    if (_tableMode == TableMode::ALL_IN_OR_FOLD || sfid == ServerConnection::Instance().getMyUserId()) return;
    NotificationManager::Instance().push(make<BaseMessageNotification>(
        StringData::getString("ALL_IN_PRE_FLOP_NOTIFICATION", name, count, count > 1 ? "s" : "")));
}

void Table::handleJoinRoomInvite(const Invitation& invitation) {
    if (!ZoneDisplayNames::CanJoin(ZoneDisplayNames::getActualNameFromZoneID(invitation.zoneId))) return;
    // Whether the player can leave is read once, now; the banner is also kept in a member, so that
    // its join button can be changed afterwards.
    const auto banner = make<Notification_FriendInvite>(invitation, SharedViews::tableMenu().canLeave());
    _friendInviteNotification = banner;
    NotificationManager::Instance().push(banner);
}

} // namespace fennimar

/*
 * Shows the player what an administrative push from the server says. `AdminMessage::from` takes
 * the reply apart, and `ShowMessage` picks the display by the type code. The meaning of each item
 * in `data` depends on that type, so every display function reads its own positions. At a table,
 * jackpot wins and friend requests come as banners instead of popups.
 */
#include "session/pushes/AdminMessageHandler.h"

#include "game/State_GameRoom.h"
#include "rewards/jackpots/Popup_JackpotWin.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "session/pushes/BuddyRequest.h"
#include "session/pushes/Notification_FriendRequest.h"
#include "session/pushes/Notification_JackpotWin.h"
#include "session/signin/LoginNotices.h"
#include "shell/StateManager.h"
#include "shell/banners/NotificationManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_MessageWithButtons.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"

namespace fennimar {

namespace {

bool isThePlayer(const std::string& userId) {
    return userId == ServerConnection::Instance().getMyUserName();
}

bool isAtTable() {
    return StateManager::Instance().currentState<State_GameRoom>() != nullptr;
}

void showText(const std::string& title, const std::string& text) {
    PopupManager::Instance().push(make<Popup_MessageWithButtons>(title, text));
}

void showWin(const std::string& winnerId, const std::string& title, const std::string& text,
             const std::string& shareText) {
    PopupManager::Instance().push(
        make<Popup_JackpotWin>(winnerId, title, text, std::vector<ButtonData>{}, true, shareText));
}

// The disconnect prompt is held back before the connection is closed, leaving the notice with the
// server's title and text to explain the end.
void kick(const AdminMessage& message) {
    ServerConnection::Instance().preventDisconnectPopup();
    ServerConnection::Instance().disconnectUser();
    LoginNotices::showKicked(message.title, message.content);
}

void showJackpotWin(const Fields& data) {
    const std::string& winnerId = data.text(0);
    const std::string& winnerName = data.text(1);
    const std::string amount = MoneyUtil::chips(data.number(2));
    const bool myWin = isThePlayer(winnerId);
    // The banner needs no more than the amount and the winner, so the kind of jackpot is worked
    // out only for the popup.
    if (isAtTable())
        return NotificationManager::Instance().push(make<Notification_JackpotWin>(amount, myWin, winnerName));

    // The space belongs to the kind, so that a text without one has no gap: "STAN" gives an empty
    // string, while "MINI" would give "MINI ".
    const std::string kind = data.text(3) == "STAN" ? "" : data.text(3) + " ";
    const std::string subject = myWin ? "You have" : winnerName + " has";
    // The share text is filled in only for the player's own win and is empty for anyone else's.
    showWin(winnerId, StringData::getString("PROGRESSIVE_JACKPOT_WIN_TITLE", kind),
            StringData::getString("PROGESSIVE_JACKPOT_WIN_MESSAGE", subject, amount, kind),
            myWin ? StringData::getString("OTHER_PROGRESSIVE_JACKPOT_NOTIFICATION", winnerName, amount) : "");
}

// Item 0 is the winner's id and item 1 the amount. No name is read from the data, so the share
// text takes the player's own from `UserData`.
void showBonusCardPrize(const Fields& data) {
    const std::string amount = MoneyUtil::chips(data.number(1));
    showWin(data.text(0), StringData::getString("BONUS_CARDS_PRIZE_TITLE"),
            StringData::getString("BONUS_CARDS_PRIZE_MESSAGE", amount),
            StringData::getString("BONUS_CARDS_PRIZE_SHARE_MESSAGE", UserData::Instance().userName(), amount));
}

void showBuddyRequest(const AdminMessage& message) {
    // Without data there is neither an id to answer nor a name to show.
    if (message.data.size() == 0) return;
    const std::string& id = message.data.text(0);
    const std::string& friendName = message.data.text(1);
    if (isAtTable()) return NotificationManager::Instance().push(make<Notification_FriendRequest>(friendName, id));
    if (!isThePlayer(message.toId)) return;

    const auto popup = make<Popup_MessageWithButtons>(StringData::getString("FRIEND_REQUEST_TITLE"),
                                                      StringData::getString("FRIEND_REQUEST_MESSAGE", friendName));
    // The buttons are pressed after this function has returned, so each callback holds its own
    // copy of the id and the answer. The popup is captured as a plain reference, because a counted
    // one inside its own buttons would keep it alive; `guarded` ties the callback to the popup
    // instead.
    const auto answerWith = [&](BuddyRequest::Answer answer) {
        return popup->guarded([id, answer, &popup = *popup] {
            BuddyRequest::answer(id, answer);
            PopupManager::Instance().pop(&popup);
        });
    };
    popup->setShowClose(true);
    popup->setButtons({
        {StringData::getString("ACCEPT"), answerWith(BuddyRequest::Answer::ACCEPT)},
        {StringData::getString("DECLINE"), answerWith(BuddyRequest::Answer::DECLINE)},
        {StringData::getString("BLOCK"), answerWith(BuddyRequest::Answer::BLOCK)},
    });
    PopupManager::Instance().push(popup);
}

void showBuddyAnswer(std::string_view titleId, std::string_view messageId, const Fields& data) {
    showText(StringData::getString(titleId), StringData::getString(messageId, data.text(0)));
}

} // namespace

// The reply's order differs from the fields': title and content, items 2 and 3, come before the
// type, item 4. Item 5 is not read, and item 7 is itself a list parted by "|".
AdminMessage AdminMessage::from(const Reply& reply) {
    return {
        .type = reply.text(4),
        .title = reply.text(2),
        .content = reply.text(3),
        .toId = reply.text(6),
        .data = reply.list(7, '|'),
    };
}

// The codes are compared exactly, and a type that is not listed shows nothing. "mBR" is a request
// from another player, while "mUABR" and "mUDBR" report that one was accepted or declined.
void AdminMessageHandler::ShowMessage(const AdminMessage& message) {
    const std::string& type = message.type;
    if (type == "mADM") return showText(message.title, message.content);
    if (type == "mKU") return kick(message);
    if (type == "mPJW") return showJackpotWin(message.data);
    if (type == "mBCP") return showBonusCardPrize(message.data);
    if (type == "mBR") return showBuddyRequest(message);
    if (type == "mUABR")
        return showBuddyAnswer("FRIEND_REQUEST_ACCEPTED_TITLE", "FRIEND_REQUEST_ACCEPTED_MESSAGE", message.data);
    if (type == "mUDBR")
        return showBuddyAnswer("FRIEND_REQUEST_DECLINED_TITLE", "FRIEND_REQUEST_DECLINED_MESSAGE", message.data);
}

} // namespace fennimar

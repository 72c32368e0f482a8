/*
 * Runs the lotto as a circle of requests and replies. Each connection clears the countdown,
 * listens and asks for the time; "rLC" starts the countdown, and "rLW" shows a win. When the win's
 * popup is disposed of, the time is asked for again.
 */
#include "rewards/jackpots/ZadirIvovuHelper.h"

#include "game/State_GameRoom.h"
#include "platform/motion/Clock.h"
#include "rewards/jackpots/Notification_ZadirIvovu.h"
#include "rewards/jackpots/Popup_JackpotWin.h"
#include "session/ConnectHelper.h"
#include "session/ServerConnection.h"
#include "shell/StateManager.h"
#include "shell/banners/NotificationManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"

namespace fennimar {

namespace {

void requestCountdown() {
    sendToZone("gLC");
}

} // namespace

ZadirIvovuHelper::ZadirIvovuHelper()
    : Single("Zadir Ivovu Helper is a singleton, please use Instance instead of constructor") {
    listen(ConnectHelper::Instance(), ConnectHelper::CONNECTION_SUCCESS, &ZadirIvovuHelper::onConnected);
    // Makes the first request at once, without waiting for the next connection event.
    onConnected();
}

void ZadirIvovuHelper::onConnected() {
    stopCountdown();
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &ZadirIvovuHelper::onReply);
    requestCountdown();
}

void ZadirIvovuHelper::onReply(const Reply& reply) {
    if (reply.name() == "rLC") startCountdown(reply.integer(2));
    if (reply.name() == "rLW") showWin(reply.number(2));
}

void ZadirIvovuHelper::startCountdown(int seconds) {
    _tick.cancel();
    _currentTime = seconds;
    // A negative time starts no timer and sends no event. Zero does start one, which runs out at
    // its first tick a second later.
    if (seconds < 0) return;
    _tick = clock().every(1, guarded(&ZadirIvovuHelper::tick));
    dispatch(ZADIR_IVOVU_START);
}

void ZadirIvovuHelper::stopCountdown() {
    _tick.cancel();
    _currentTime = 0;
}

void ZadirIvovuHelper::tick() {
    // From 2, the first tick leaves 1 and the second ends the countdown. Outside a game room it
    // ends without a banner.
    if (--_currentTime > 0) return;
    stopCountdown();
    if (StateManager::Instance().currentState<State_GameRoom>()) {
        NotificationManager::Instance().push(make<Notification_ZadirIvovu>());
    }
}

void ZadirIvovuHelper::showWin(double amount) {
    sendToZone("aLW", Json::object({{"amount", amount}}));
    const auto popup = make<Popup_JackpotWin>(
        ServerConnection::Instance().getMyUserName(), StringData::getString("ZADIR_IVOVU_WIN_TITLE"),
        StringData::getString("ZADIR_IVOVU_WIN_MESSAGE", MoneyUtil::getShortenedCashString(amount)),
        std::vector<ButtonData>{{.label = StringData::getString("OKAY")}});
    // However the popup goes, the lotto must go on. At sign-out this object has gone first.
    popup->atDispose(guarded(requestCountdown));
    // Popups that have gone read as null; clearing them here keeps the list from growing with each
    // win.
    std::erase(_winPopups, nullptr);
    _winPopups.emplace_back(popup);
    PopupManager::Instance().push(popup);
}

void ZadirIvovuHelper::onDispose() {
    // Open win popups are taken down with this object. The base comes last, after the members have
    // been used.
    stopCountdown();
    for (BasePopup* popup : _winPopups) {
        if (popup) PopupManager::Instance().pop(popup);
    }
    Single::onDispose();
}

} // namespace fennimar

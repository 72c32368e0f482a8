#include "session/LoginSequence.h"

#include "platform/core/Text.h"
#include "platform/motion/Clock.h"
#include "rewards/claims/BonusCardUtil.h"
#include "rewards/claims/LuckyCodeUtil.h"
#include "rewards/shop/ShopHelper.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "session/signin/LoginNotices.h"
#include "shell/Config.h"
#include "shell/Kernel.h"
#include "shell/text/MoneyUtil.h"

namespace fennimar {

namespace {

using Reason = ConnectHelper::Reason;

constexpr std::string_view FIRST_ZONE = "London";
constexpr double SILENCE_LIMIT = 30;

ServerConnection& connection() {
    return ServerConnection::Instance();
}

void setMoneyDisplay(const Reply& reply) {
    if (!reply.has(4)) return MoneyUtil::setMultiplierPower(reply.integer(2));
    MoneyUtil::setLongCashExts(split(reply.text(3), ':'));
    MoneyUtil::setShortCashExts(split(reply.text(4), ':'));
}

std::string codeOf(std::string_view name) {
    return Kernel::Instance().invokeArgs().text(name);
}

/// Each claim calls back at once when the launch link has no code for it, and otherwise when its popup has closed.
/// The link's codes are claimed again at every login: the web server credits a code once, and says so to a second
/// claim.
void claimCodes(const Callback<>& onClaimed) {
    LuckyCodeUtil::Instance().processLuckyCode(
        codeOf("luckycode"), [=] { BonusCardUtil::Instance().processBonusCard(codeOf("bonuscard"), onClaimed); });
}

/// A link that comes after the first login is claimed at once, whatever is on screen.
void onLaterLink() {
    claimCodes(nullptr);
}

} // namespace

void LoginSequence::start() {
    SessionManager::Instance().beginSession(guarded(&LoginSequence::connect),
                                            guarded([this](const SessionError&) { fail(Reason::REASON_SESSION); }));
}

void LoginSequence::connect() {
    awaitServer();
    listen(connection(), ServerConnection::CONNECTION_LOST, &LoginSequence::onConnectionFailed);
    connection().connect(Config::SERVER_IP, Config::SERVER_PORT, guarded(&LoginSequence::logIntoZone),
                         guarded(&LoginSequence::onConnectionFailed));
}

void LoginSequence::logIntoZone() {
    awaitServer();
    const SessionManager& session = SessionManager::Instance();
    connection().login(FIRST_ZONE, session.userId(), session.accessToken(), guarded(&LoginSequence::joinFirstRoom),
                       guarded(&LoginSequence::onRefused));
}

void LoginSequence::joinFirstRoom() {
    awaitServer();
    listen(connection(), ServerConnection::JOIN_ROOM, &LoginSequence::fetchMoneyTables);
    listen(connection(), ServerConnection::JOIN_ROOM_ERROR, [this] { fail(Reason::REASON_JOIN_ROOM); });
    connection().autoJoin();
}

void LoginSequence::fetchMoneyTables() {
    awaitServer();
    unlisten(connection(), ServerConnection::JOIN_ROOM);
    unlisten(connection(), ServerConnection::JOIN_ROOM_ERROR);
    listen(connection(), ServerConnection::EXTENSION_RESPONSE, &LoginSequence::onReply);
    sendToZone("gCM");
}

void LoginSequence::onReply(const Reply& reply) {
    if (reply.name() != "rCM") return;
    unlisten(connection(), ServerConnection::EXTENSION_RESPONSE);
    setMoneyDisplay(reply);
    fetchProfile();
}

void LoginSequence::fetchProfile() {
    awaitServer();
    UserData& player = UserData::Instance();
    listen(player, UserData::DATA_REFRESH, &LoginSequence::claimLaunchLink);
    player.reset();
    player.init();
}

void LoginSequence::claimLaunchLink() {
    _timeout.cancel();
    unlisten(UserData::Instance());
    // From here on the profile model reports a lost connection, and the lobby must not come up over its popup.
    unlisten(connection());
    listen(connection(), ServerConnection::CONNECTION_LOST, [this] { dispose(); });
    claimCodes(guarded(&LoginSequence::finish));
}

void LoginSequence::finish() {
    dispose();
    if (ServerConnection::IsDisconnected()) return;
    sendToZone("gDC");
    ConnectHelper::Instance().dispatch(ConnectHelper::CONNECTION_SUCCESS);
    Kernel::Instance().setInvokeCallback(onLaterLink);
    ShopHelper::Instance().restoreUnfinishedPurchases();
}

// By the shared clock, which stands still while the connection holds its replies in the background.
void LoginSequence::awaitServer() {
    _timeout.cancel();
    _timeout = clock().after(SILENCE_LIMIT, guarded(&LoginSequence::onConnectionFailed));
}

void LoginSequence::onRefused(const std::string& error) {
    dispose();
    LoginNotices::showRefused(error);
}

void LoginSequence::onConnectionFailed() {
    // A kick, a ban and a shutdown have shown their own notice.
    if (ServerConnection::IsDisconnected()) return dispose();
    fail(Reason::REASON_CONNECT);
}

void LoginSequence::fail(Reason reason) {
    dispose();
    ServerConnection::clearConnection();
    ConnectHelper::Instance().dispatch(ConnectHelper::CONNECTION_ERROR, reason);
}

} // namespace fennimar

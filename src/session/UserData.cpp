/*
 * Asks the game server for the player's profile and takes in the replies. `onReply` sorts them by
 * name, and the handlers write the values into `_shown`, comparing it with a copy made beforehand
 * to decide whether `DATA_CHANGE` is due. `init` starts the listening and the polling and `reset`
 * ends both; `_poll` being set is what marks the model as started.
 */
#include "session/UserData.h"

#include <algorithm>

#include "platform/runtime/Timers.h"
#include "rewards/daily/DailyBonusData.h"
#include "rewards/daily/Popup_DailyBonus.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"
#include "session/pushes/Popup_GameDisconnect.h"
#include "session/signin/LoginNotices.h"
#include "shell/popups/PopupManager.h"

namespace fennimar {

namespace {

constexpr double POLL_SECONDS = 60;

/// The items of a full profile that the client uses.
enum ProfileItem {
    // Positions in the ";"-separated list of an "rPD" reply; the numbers skipped, such as 3 and 5,
    // are items left unread.
    NAME = 0,
    CHIPS = 1,
    BULLION = 2,
    LEVEL = 4,
    PROGRESS = 6,
    PROGRESS_NEEDED = 7,
    ELITE_EXPIRE = 11,
    DAY_PASS_EXPIRE = 12,
    CHAT_BAN = 13,
    BONUS_CARDS = 16,
};

// 30 of 120 gives 0.25; the cast keeps it from being cut to 0. A denominator of 0, as when the
// items are missing, gives 0.
double shareOf(int numerator, int denominator) {
    return denominator == 0 ? 0 : static_cast<double>(numerator) / denominator;
}

std::vector<BonusCardEntry> readBonusCards(const Fields& fields, int index) {
    std::vector<BonusCardEntry> cards;
    for (const Fields& card : fields.records(index, ',', '|')) cards.push_back({card.text(0), card.text(1)});
    return cards;
}

// The reply's order is not that of the fields: the total, item 5, comes before the elite bonus,
// item 6.
void showDailyBonus(const Reply& reply) {
    PopupManager::Instance().push(make<Popup_DailyBonus>(DailyBonusData{
        .bonusCash = reply.number(2),
        .clubCash = reply.number(3),
        .inARowCash = reply.number(4),
        .eliteBonusCash = reply.number(6),
        .totalBonusCash = reply.number(5),
        .dayInARow = reply.number(7),
        .bonusCard = reply.text(8),
        .potentialEliteBonusCash = reply.number(9),
    }));
}

void onBanned() {
    ServerConnection::Instance().preventDisconnectPopup();
    ServerConnection::Instance().disconnectUser();
    LoginNotices::showBanned();
}

} // namespace

void UserData::init() {
    if (_poll) return;
    // Clears what the last player left, with the level back at -1. Only the flag is carried over,
    // until a reply brings another.
    _shown = {.flag = _shown.flag};
    _levelProgressValue = 0;
    _blockChat = false;
    _bonusCards.clear();
    loadSettings();

    ServerConnection& connection = ServerConnection::Instance();
    listen(connection, ServerConnection::EXTENSION_RESPONSE, &UserData::onReply);
    listen(connection, ServerConnection::CONNECTION_LOST,
           [] { PopupManager::Instance().push(make<Popup_GameDisconnect>()); });
    _poll = timers().every(POLL_SECONDS, guarded([this] {
                               refreshCash();
                               refreshEliteExpire();
                           }));

    // Asked for only after the listeners are in place, so that the answers find them.
    refreshFullProfile();
    refreshAvatar();
}

void UserData::reset() {
    if (ServerConnection::instanceExists()) unlisten(ServerConnection::Instance());
    if (const auto poll = std::exchange(_poll, nullptr)) poll->dispose();
    // Raises no event, and the chips, level and expiry keep their old values until the next
    // `init`.
    _shown.userName.clear();
    _shown.avatarUrl.clear();
    _bonusCards.clear();
}

void UserData::refreshFullProfile() {
    sendToZone("gPD");
    sendToZone("gPOD");
}

void UserData::refreshCash() {
    sendToZone("gPC");
}

void UserData::refreshBullion() {
    sendToZone("gPB");
}

void UserData::refreshEliteExpire() {
    sendToZone("gPE");
}

void UserData::refreshAvatar() {
    sendToZone("gUA", Json::object({{"target_dbid", SessionManager::Instance().userId()}}));
}

// Unlike the setters in the header, this one raises an event. The name changes only here on the
// client, and the next full profile overwrites it.
void UserData::setUserName(std::string name) {
    if (name == _shown.userName) return;
    _shown.userName = std::move(name);
    dispatch(DATA_CHANGE);
}

bool UserData::getEliteStatus() const {
    // Compared in whole seconds, and the last one is already over: at 1,000,000 ms an expiry of
    // 1000 has ended and one of 1001 is still running.
    return getEliteExpire() > timers().epochMilliseconds() / 1000;
}

int UserData::getEliteExpire() const {
    return std::max(_shown.eliteExpire, _shown.dayPassExpire);
}

void UserData::onReply(const Reply& reply) {
    const std::string& name = reply.name();
    if (name == "rPD") return onProfile(reply.list(2, ';'));
    if (name == "rPU") return onProfileUpdate(reply.list(2, ':'));
    if (name == "rPOD") return onOverview(reply.text(2), reply.text(3));
    if (name == "rUFC") return onFlagChanged(reply.integer(2));
    if (name == "rUA") return onAvatar(reply.text(2), reply.text(3));
    if (name == "rDC") return showDailyBonus(reply);
    if (name == "rB") return onBanned();
    // The longer form of this reply is about muting another player.
    if (name == "rCBS" && !reply.has(5)) _blockChat = reply.integer(2) == 1;
}

void UserData::onProfile(const Fields& items) {
    const Shown before = _shown;
    _shown.userName = items.text(NAME);
    _shown.chipCount = items.number(CHIPS);
    _shown.bullionCount = items.number(BULLION);
    _shown.levelNum = items.integer(LEVEL);
    _shown.eliteExpire = items.integer(ELITE_EXPIRE);
    _shown.dayPassExpire = items.integer(DAY_PASS_EXPIRE);
    _levelProgressValue = shareOf(items.integer(PROGRESS), items.integer(PROGRESS_NEEDED));
    _blockChat = items.integer(CHAT_BAN) != 0;
    if (_shown != before) dispatch(DATA_CHANGE);

    // The cards are not part of `Shown`, so a change in them alone raises no `DATA_CHANGE`.
    // `DATA_REFRESH` has to come after they are read, as it is what tells listeners about them.
    _bonusCards = readBonusCards(items, BONUS_CARDS);
    ++_bonusCardsRevision;
    dispatch(DATA_REFRESH);
}

void UserData::onProfileUpdate(const Fields& update) {
    const Shown before = _shown;
    // The key comes before the first ":", and the values after it are parted by ";". From
    // "xp:120;5;0;30;120" the level is 5 and the progress 30 / 120 = 0.25. An unknown key changes
    // nothing but still raises `DATA_REFRESH`.
    const std::string& key = update.text(0);
    const Fields values = update.list(1, ';');
    if (key == "cash") {
        _shown.chipCount = update.number(1);
    } else if (key == "bullion") {
        _shown.bullionCount = update.number(1);
    } else if (key == "xp") {
        _shown.levelNum = values.integer(1);
        _levelProgressValue = shareOf(values.integer(3), values.integer(4));
    } else if (key == "elite_expires") {
        _shown.eliteExpire = values.integer(0);
        _shown.dayPassExpire = values.integer(1);
    } else if (key == "bonus_cards") {
        _bonusCards = readBonusCards(update, 1);
        ++_bonusCardsRevision;
    }
    announce(before);
}

void UserData::onOverview(const std::string& userId, std::string_view overview) {
    const Shown before = _shown;
    // The id here is the connection's name for the player, while `onAvatar` compares with the web
    // session's id. Text that cannot be parsed leaves the flag as it was.
    if (userId == ServerConnection::Instance().getMyUserName()) {
        if (const auto values = Json::parse(overview)) _shown.flag = (*values)["flag"].integer();
    }
    announce(before);
}

void UserData::onFlagChanged(int flag) {
    const Shown before = _shown;
    _shown.flag = flag;
    announce(before);
}

void UserData::onAvatar(const std::string& userId, const std::string& url) {
    // Another user's picture raises no event at all.
    if (userId != SessionManager::Instance().userId()) return;
    const Shown before = _shown;
    _shown.avatarUrl = url;
    announce(before);
}

// `before` must be copied ahead of the change. Level progress, the chat ban and the cards are not
// compared, so experience gained within a level raises `DATA_REFRESH` alone.
void UserData::announce(const Shown& before) {
    if (_shown != before) dispatch(DATA_CHANGE);
    dispatch(DATA_REFRESH);
}

} // namespace fennimar

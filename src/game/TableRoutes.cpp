/*
 * Takes in the server's replies and variable updates and hands them to the methods that act on
 * them. `handleReply` looks the reply's name up in a table built on first use and ignores a name
 * that is not there. The routes read their fields from index 2 on, turn them into typed arguments
 * and do little else, so a change in a reply's layout is met here. Variable updates carry names;
 * for a room, the handlers read the new values from the room itself, and the seats are refreshed
 * once after them.
 */
#include <map>

#include "game/Table.h"
#include "game/banners/Notification_Achievement.h"
#include "game/banners/Notification_DailyXP.h"
#include "game/banners/Notification_FriendInvite.h"
#include "game/play/PotAward.h"
#include "game/play/SharedViews.h"
#include "game/play/TableLog.h"
#include "platform/core/Json.h"
#include "shell/banners/NotificationManager.h"
#include "table/side/chat/Popup_ChatPlayer.h"

namespace fennimar {

using namespace SharedViews;

namespace {

// Reads fields 2 to 6 in order. Designated initializers must follow the order in which
// `Invitation` declares its members, so a field added there needs its place here too.
Invitation invitationOf(const Reply& reply) {
    return {.senderName = reply.text(2),
            .senderDbid = reply.text(3),
            .roomName = reply.text(4),
            .roomId = reply.integer(5),
            .zoneId = reply.integer(6)};
}

// The caller names the banner type and the compiler deduces the rest:
// `raiseBanner<Notification_DailyXP>(r.number(2))` makes the banner from that one number and
// queues it with the manager.
template <class Banner, class... Arguments>
void raiseBanner(const Arguments&... arguments) {
    NotificationManager::Instance().push(make<Banner>(arguments...));
}

} // namespace

/// The fields of each reply are listed in docs/table-protocol.md.
void Table::handleReply(const Reply& reply) {
    using R = const Reply&;
    // clang-format off
    static const std::map<std::string_view, void (*)(Table&, R)> ROUTES{
        {"rCRD",   [](Table& t, R)   { t.handleClientReady(); }},
        {"rADM",   [](Table&,   R r) { Popup_ChatPlayer::setIsAdmin(r.flag(2)); }},

        {"sitOK",  [](Table& t, R r) { t.handleSit(r.integer(2)); }},
        {"sitKO",  [](Table&,   R)   { Popup_ChatPlayer::setChatEnabled(false); }},
        {"rSTOK",  [](Table& t, R)   { t.handleStand(); }},
        {"rPS",    [](Table& t, R r) { t.handlePlayerSat(r.integer(3), r.integer(2)); }},
        {"rPST",   [](Table& t, R r) { t.handlePlayerStood(r.integer(3), r.text(4)); }},
        {"rWLU",   [](Table& t, R r) { t.handleWaitListUpdate(r.integer(2), r.integer(3)); }},
        {"rSO",    [](Table& t, R r) { t.handleSitOut(r.text(2), r.integer(3)); }},
        {"rSI",    [](Table& t, R)   { t.handleSitIn(); }},
        {"rSOWP",  [](Table& t, R)   { t.tellIfLeftAlone(); }},
        {"rSGO",   [](Table& t, R r) { t.handleSitNGoOut(r.integer(2), r.number(3)); }},
        {"rCRfI",  [](Table&,   R r) { ownBox().handleRefillChips(r.number(2)); }},

        {"start",  [](Table& t, R r) { t.handleStart(r.text(2)); }},
        {"dealer", [](Table& t, R r) { t.handleDealer(r.integer(2)); }},
        {"pck",    [](Table& t, R r) { t.handleGamePacket(r.list(2, ';')); }},
        {"flp",    [](Table& t, R r) { t.dealStreet(FLOP, r.list(2, ';')); }},
        {"trn",    [](Table& t, R r) { t.dealStreet(TURN, r.list(2, ';')); }},
        {"rvr",    [](Table& t, R r) { t.dealStreet(RIVER, r.list(2, ';')); }},
        {"pots",   [](Table& t, R r) { t.handlePots(r.list(2, ':'), r.flag(3)); }},
        {"shw",    [](Table& t, R r) { t.handleGameStateShowdown(r.records(2)); }},
        {"win",    [](Table& t, R r) { t.handleGameStateWin(PotAward::from(r)); }},

        {"rDB",    [](Table& t, R r) { t.handleDoBid({.id = r.integer(7), .toCall = r.number(2),
                                                      .minRaise = r.number(3), .maxBet = r.number(5)}); }},
        {"rACV",   [](Table& t, R r) { playerPanel().updateAutoCallValues(r.number(2), t._tableMode); }},
        {"rHR",    [](Table& t, R r) { t.handleHandRank(r.integer(2), r.text(3)); }},
        {"rTS",    [](Table& t, R r) { t.handleTurnString(r.integer(2), r.text(3), r.number(4)); }},
        {"rTSP",   [](Table& t, R r) { t.handleTurnStringPush(r.list(2, ':')); }},

        {"xp",     [](Table& t, R r) { if (t.isSeated()) t._log->experience(r.integer(2), r.text(3)); }},
        {"cb",     [](Table& t, R r) { if (t.isSeated()) t._log->cashBonus(r.number(2), r.text(3)); }},
        {"rLV",    [](Table& t, R r) { t._log->promotion(r.integer(2), r.integer(3)); }},
        {"rRB",    [](Table& t, R r) { t._log->action(r.integer(3), r.integer(2), "used auto re-buy"); }},
        {"rTO",    [](Table& t, R r) { t._log->action(r.integer(3), r.integer(2), "used auto top-off"); }},
        {"rDXP",   [](Table&,   R r) { raiseBanner<Notification_DailyXP>(r.number(2)); }},
        {"rAU",    [](Table&,   R r) { raiseBanner<Notification_Achievement>(r.integer(2), r.text(3)); }},
        {"rAIP",   [](Table& t, R r) { t.handleAllInPreFlopWarning(r.integer(2), r.text(4), r.integer(5)); }},

        {"rTC",    [](Table& t, R r) { t.handleTableCrown(r.integer(2)); }},
        {"uTK",    [](Table&,   R)   { buttonStrip().setTableKingButtonState(true); }},
        {"rGP",    [](Table& t, R r) { t.handleGiftPurchase(r.integer(2), r.integer(3), r.text(4), r.text(5)); }},
        {"rLU",    [](Table& t, R r) { t.handleLikedUser(r.text(2), r.integer(3) != 0); }},
        {"uUL",    [](Table&,   R r) { handleUserLike(r.text(2), r.text(3), r.flag(4)); }},
        {"rFS",    [](Table& t, R r) { t.handleFriendStatus(r.text(2), Json::read(r.text(3))); }},
        {"uFI",    [](Table& t, R r) { t.handleJoinRoomInvite(invitationOf(r)); }},
    };
    // clang-format on
    if (const auto route = ROUTES.find(reply.name()); route != ROUTES.end()) route->second(*this, reply);
}

void Table::handleRoomVariables(const RoomVariablesUpdate& update) {
    // Updates of another room are dropped, as the handlers below would read this table's room and
    // find nothing new.
    if (update.room != _room || update.changed.empty()) return;
    // The handlers run in the order of the names. With "turnProgress" before "turnAt", the new
    // phase is set, and the old hand cleaned away, before the turn moves.
    for (const std::string& name : update.changed) {
        if (name == "turnProgress") roomTurnProgressChanged();
        if (name == "turnAt") roomTurnAtChanged();
        if (name == "pc") roomPlayerCountChanged();
        // Both blinds lead to the same refresh, so an update that names the two runs it twice.
        if (name == "blindSmall" || name == "blindBig") playerPanel().updateTableDetails();
        if (name == "sitngoStatus") roomSitNGoStatusChanged();
        if (name == "tableKing") roomTableKingChanged();
    }
    // Runs for names without a handler too, because the seat records are read from the room as
    // well and may have changed under other names. It has to follow the loop: `applyRecord`
    // decides by `_turnStatus` whether cards are shown, and when a hand starts, `cleanTable`
    // clears the seats first. The other way round, it would wipe the cards and bets just put
    // there.
    updateUserList();
}

// No room is compared here, unlike for room variables. `update.user` must be set whenever
// "item_id" or "flag" is among the names, since it is dereferenced for them. Other names pass
// without effect.
void Table::handleUserVariables(const UserVariablesUpdate& update) {
    for (const std::string& name : update.changed) {
        if (name == "item_id") userItemChanged(*update.user);
        if (name == "flag") userFlagChanged(*update.user);
    }
}

} // namespace fennimar

/*
 * Plays the game at a table the way a person would: joining, buying in, and checking or calling.
 * Each step waits for a condition on the screen or in the game's state before it goes on, since
 * the server and the other players act in between. Many helpers take a place on the screen, so
 * that a tap finds the right one of several equal texts.
 */
#include "tests/support/AtTableTest.h"

#include <algorithm>

#include "game/State_GameRoom.h"
#include "game/Table.h"
#include "game/chat/ChatHandler.h"
#include "game/play/SharedViews.h"
#include "game/zones/JoinRoomHelper.h"
#include "game/zones/ZoneDisplayNames.h"
#include "lobby/State_Lobby.h"
#include "platform/core/Text.h"
#include "server/core/Context.h"
#include "server/tables/Tables.h"
#include "shell/StateManager.h"
#include "shell/text/StringUtil.h"
#include "style/Resource.h"
#include "table/actions/ActionsNormal.h"
#include "table/seats/UserBox.h"

namespace fennimar {

namespace {

constexpr double LONGEST_HAND = 300;

std::string plainText(const ChatHandler& log) {
    std::string text;
    // Drops the tags: in "a<b>c</b>" the pieces are "a", "b>c" and "/b>", which leaves "ac". A
    // piece without '>' is kept whole, because npos + 1 wraps round to 0. parseHTML comes last, so
    // that a '<' it may produce isn't taken for a tag.
    for (const std::string& piece : split(log.getFormattedText(), '<')) text += piece.substr(piece.find('>') + 1);
    return StringUtil::parseHTML(text);
}

} // namespace

AtTableTest::AtTableTest(const DeviceProfile& device) : OnlineTest(device) {
    // Twenty frames for each second of play, which keeps long hands quick to run.
    frameTime = 0.05;
}

server::Room& AtTableTest::emptyTable() {
    server::Room& room = local.context().world.addTable(server::Zone::LONDON, "Back Room", 9);
    server::openPrivateTable(local.context(), room, {50, 100}, 1'000, 10'000);
    return room;
}

// The reference stays valid when more people join, because a deque doesn't move its elements when
// one is added at the end. The calling is switched on before the player sits down, so that no turn
// comes too early.
server::ScriptedPlayer& AtTableTest::caller(const std::string& name, const server::Room& room, double chips) {
    server::ScriptedPlayer& player = person(name);
    player.callEveryTurn();
    player.sit(room, chips);
    return player;
}

void AtTableTest::watch(const server::Room& room, Where where) {
    make<JoinRoomHelper>(ZoneDisplayNames::getZoneIDFromActualName(nameOf(room.zone())), room.listedId());
    waitUntil(
        [&room] {
            // Checks the room's id as well, since a test that moves from one table to another is
            // in a game room already.
            const auto* state = StateManager::Instance().currentState<State_GameRoom>();
            return state && state->room().getId() == room.id() && state->table()->clientReady();
        },
        USUAL_WAIT, where);
}

// The player must be watching a table already, because the last wait uses table() without a check
// for null.
void AtTableTest::buyIn(std::string_view amount, Where where) {
    waitAndTap("Sit", where);
    waitFor("TABLE CASHIER", USUAL_WAIT, where);
    tap(amount, where);
    waitUntil([] { return table()->isSeated(); }, USUAL_WAIT, where);
}

void AtTableTest::waitAndTap(std::string_view text, Where where) {
    waitFor(text, USUAL_WAIT, where);
    tap(text, where);
}

void AtTableTest::tapInMenu(std::string_view picture, Where where) {
    tap(Resource::GFX_GAME_ROOM_OPTIONS_OPEN, where);
    tap(picture, where);
    // The menu may have gone with the tap on the picture, and then there is nothing to close.
    if (sees(Resource::GFX_GAME_ROOM_OPTIONS_CLOSE)) tap(Resource::GFX_GAME_ROOM_OPTIONS_CLOSE, where);
    wait(0.2);
}

bool AtTableTest::isOwnTurn() {
    const auto isOffered = [](DisplayObject* view) { return as<ActionsNormal>(view) && view->isVisible(); };
    // Asks for the table first, so that the shared panel isn't touched outside the game room.
    return table() && std::ranges::any_of(SharedViews::playerPanel().children(), isOffered);
}

void AtTableTest::checkOrCall() {
    // Only in the panel, because the icon beside a bet goes by the same name.
    const ScreenReader panel(SharedViews::playerPanel());
    // Prefers Check over Call. When the panel shows neither, value() throws, so this belongs in
    // the player's own turn.
    tap(panel.find(panel.count("Check") > 0 ? "Check" : "Call").value().bounds.centre());
}

void AtTableTest::callUntilLogged(std::string_view text, Where where) {
    const auto isLogged = [text] { return contains(dealerLog(), text); };
    while (true) {
        // The limit applies to each wait, not to the whole loop, which goes on for as many turns
        // as it takes. The log is looked at before acting, so no further call is made once the
        // text is there.
        waitUntil([&] { return isLogged() || isOwnTurn(); }, LONGEST_HAND, where);
        if (isLogged()) return;
        checkOrCall();
    }
}

void AtTableTest::waitUntilLogged(std::string_view text, Where where) {
    waitUntil([text] { return contains(dealerLog(), text); }, LONGEST_HAND, where);
}

Table* AtTableTest::table() {
    const auto* state = StateManager::Instance().currentState<State_GameRoom>();
    return state ? state->table() : nullptr;
}

bool AtTableTest::isInLobby() {
    return StateManager::Instance().currentState<State_Lobby>() != nullptr;
}

// Only for use in the game room: outside it table() is null. The same holds for playerLog and for
// the waits on the log.
std::string AtTableTest::dealerLog() {
    return plainText(table()->dealerChatHandler());
}

std::string AtTableTest::playerLog() {
    return plainText(table()->userChatHandler());
}

UserBox& AtTableTest::boxOf(std::string_view name) {
    for (UserBox* box : allShown<UserBox>()) {
        if (box->user()->getVariable("realName") == name) return *box;
    }
    throw std::runtime_error("No seat shows " + std::string(name));
}

// The account must belong to someone who is in the server's world at the moment, because the user
// found is used unchecked.
int AtTableTest::sfidOf(server::AccountId account) {
    return local.context().world.userOf(account)->id();
}

} // namespace fennimar

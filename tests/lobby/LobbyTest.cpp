/*
 * Helpers with which lobby tests read lists, move between lobby and tables and prepare the server.
 * The reading helpers build on each other: rows() picks and orders the grid's rows, textsOf()
 * reads one of them and column() joins the two. Steps that change the screen wait a little longer
 * than their condition, so that the next step finds it settled.
 */
#include "tests/lobby/LobbyTest.h"

#include <algorithm>

#include "game/State_GameRoom.h"
#include "game/zones/SwitchZoneHelper.h"
#include "platform/kit/lists/ListBase.h"
#include "server/core/Context.h"
#include "shell/StateManager.h"
#include "style/Resource.h"
#include "ui/lists/DataGrid.h"

namespace fennimar {

std::vector<ItemRenderer*> LobbyTest::rows() {
    std::vector<ItemRenderer*> rows = allShown<ItemRenderer>();
    // Renderers of other lists may be on screen too, so only those of the shown grid stay. The
    // order of display need not be that of the list, hence the sort by index.
    std::erase_if(rows, [grid = shown<DataGrid>()](const ItemRenderer* row) { return row->owner() != grid; });
    std::ranges::sort(rows, {}, &ItemRenderer::index);
    return rows;
}

LobbyTest::Texts LobbyTest::textsOf(const ItemRenderer& row) {
    std::vector<Sighting> parts = screen(row).sightings();
    // Reads from left to right; the stable sort keeps parts with the same left edge in the order
    // they were found.
    std::ranges::stable_sort(parts, {}, [](const Sighting& part) { return part.bounds.x; });
    Texts texts;
    for (const Sighting& part : parts) {
        if (!part.text.empty()) texts.push_back(part.text);
    }
    return texts;
}

// The index counts the texts of a row, not the grid's columns, so a cell that shows only a picture
// shifts those after it. A row with two texts adds nothing for index 2, and the result can be
// shorter than rows().
LobbyTest::Texts LobbyTest::column(std::size_t index) {
    Texts texts;
    for (const ItemRenderer* row : rows()) {
        const Texts cells = textsOf(*row);
        if (index < cells.size()) texts.push_back(cells[index]);
    }
    return texts;
}

// Searches the rows of all lists shown, not just the grid's, and returns the first match. It
// throws with a summary of the screen instead of returning nothing, so callers need no check.
ItemRenderer& LobbyTest::rowOf(std::string_view text) {
    for (ItemRenderer* row : allShown<ItemRenderer>()) {
        if (screen(*row).count(text) > 0) return *row;
    }
    throw std::runtime_error("No row shows " + std::string(text) + " among " + screen().summary());
}

// A row without a JOIN label counts as not joinable, like one whose button is disabled, but a
// missing row throws.
bool LobbyTest::canJoin(std::string_view rowText) {
    const auto label = screen(rowOf(rowText)).find("JOIN");
    return label && as<Button>(label->object->parent())->isEnabled();
}

void LobbyTest::tapJoin(std::string_view rowText) {
    tap(screen(rowOf(rowText)).find("JOIN").value().bounds.centre());
}

void LobbyTest::turnTo(std::string_view picture) {
    for (int turn = 0; turn < 4; ++turn) {
        // Being visible is not enough, since neighbouring pictures show at the sides: the wanted
        // one has to cover the middle of the screen. The check comes before the drag, so a picture
        // already in place is not moved.
        if (sees(picture) && boundsOf(picture).contains(at(0.5, 0.5))) return;
        drag(at(0.6, 0.4), at(0.35, 0.4));
        wait(2);
    }
    // FAIL() returns from this helper only; the calling test goes on.
    FAIL() << "The carousel never came to " << picture;
}

void LobbyTest::tapPlay(std::string_view picture) {
    tap(screen(rowOf(picture)).find(Resource::GFX_LOBBY_BUTTON_PLAY_NOW).value().bounds.centre());
}

void LobbyTest::tapAndWait(std::string_view wanted, Where where) {
    tap(wanted, where);
    wait(1);
}

// Gives an empty name outside a game room, which lets waitForTable() poll it while the states are
// still changing.
std::string LobbyTest::tableName() {
    const auto* state = StateManager::Instance().currentState<State_GameRoom>();
    return state ? state->room().getName() : "";
}

void LobbyTest::waitForTable(std::string_view name, Where where) {
    waitUntil([name] { return tableName() == name; }, USUAL_WAIT, where);
    wait(1);
}

void LobbyTest::leaveTable() {
    tapInMenu(Resource::GFX_GAME_ROOM_OPTIONS_LOBBY);
    waitUntil(isInLobby);
    wait(1);
}

void LobbyTest::restartIntoLobby() {
    restart();
    waitUntil(isInLobby);
    wait(1);
}

void LobbyTest::duringAnotherSwitch(const std::function<void()>& steps) {
    const auto other = make<SwitchZoneHelper>("Atlanta", SwitchZoneHelper::LOBBY);
    // Must come before startSwitch(): with the logout unanswered, the other switch stays under way
    // while the steps run.
    ignoredCommands.insert("logout");
    ASSERT_TRUE(other->startSwitch());
    steps();
    wait(1);
    ignoredCommands.erase("logout");
    other->dispose();
}

server::ScriptedPlayer& LobbyTest::buddy(const std::string& name) {
    server::ScriptedPlayer& player = person(name);
    // Makes the two buddies directly on the server, without a request and its acceptance.
    local.context().relations.makeBuddies(ownId(), player.id);
    return player;
}

} // namespace fennimar

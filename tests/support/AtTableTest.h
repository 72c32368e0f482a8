#pragma once

#include <deque>

#include "server/tables/StackedDeck.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {

class Table;
class UserBox;

/// Ann, who is the player, at the real server's tables. She begins in the lobby with 50,000 chips.
class AtTableTest : public OnlineTest {
protected:
    explicit AtTableTest(const DeviceProfile& device = DESKTOP);
    void SetUp() override { enterLobby("Ann"); }

    /// A new table in London without house players: blinds of 50 and 100, buy-ins from 1,000 to 10,000.
    server::Room& emptyTable();
    /// Another person, who stays in the lobby, or who sits down and checks or calls in every turn.
    server::ScriptedPlayer& person(const std::string& name) { return _people.emplace_back(local, name); }
    server::ScriptedPlayer& caller(const std::string& name, const server::Room& room, double chips);

    /// Joins the room as a spectator, and waits until the table is in step.
    void watch(const server::Room& room, Where where = Where::current());
    /// Taps Sit, and then that button of the cashier.
    void buyIn(std::string_view amount, Where where = Where::current());
    void waitAndTap(std::string_view text, Where where = Where::current());
    /// Opens the table menu, taps the picture and closes the menu again.
    void tapInMenu(std::string_view picture, Where where = Where::current());

    /// Whether the player is being asked to act.
    static bool isOwnTurn();
    void waitForOwnTurn(Where where = Where::current()) { waitUntil(isOwnTurn, 120, where); }
    void checkOrCall();
    /// Checks or calls in every turn until the dealer's log holds the text.
    void callUntilLogged(std::string_view text, Where where = Where::current());
    void waitUntilLogged(std::string_view text, Where where = Where::current());

    /// Null outside the game room.
    static Table* table();
    static bool isInLobby();
    /// The logs as they read, without markup.
    static std::string dealerLog();
    static std::string playerLog();
    /// The seat box that shows that name; the test ends when there is none.
    static UserBox& boxOf(std::string_view name);
    /// The server user id.
    int sfidOf(server::AccountId account);

private:
    std::deque<server::ScriptedPlayer> _people;
};

} // namespace fennimar

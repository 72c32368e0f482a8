#pragma once

#include <vector>

#include "platform/kit/lists/ItemRenderer.h"
#include "tests/support/AtTableTest.h"

namespace fennimar {

class Button;

/// Ann in the lobby, with the means to read its grids.
class LobbyTest : public AtTableTest {
protected:
    using Texts = std::vector<std::string>;

    using AtTableTest::AtTableTest;

    /// The rows in view, from the top down, and the texts of one from left to right.
    static std::vector<ItemRenderer*> rows();
    static Texts textsOf(const ItemRenderer& row);
    /// The texts of one column of the rows in view.
    static Texts column(std::size_t index);
    /// The row that shows the text; the test ends when there is none.
    static ItemRenderer& rowOf(std::string_view text);
    static bool canJoin(std::string_view rowText);
    void tapJoin(std::string_view rowText);

    /// Brings the game kind of that picture to the middle of the carousel.
    void turnTo(std::string_view picture);
    void tapPlay(std::string_view picture);
    void tapAndWait(std::string_view wanted, Where where = Where::current());

    /// Empty outside the game room.
    static std::string tableName();
    void waitForTable(std::string_view name, Where where = Where::current());
    void leaveTable();
    void restartIntoLobby();
    /// Takes the steps, and waits a second, while a zone switch that the server never answers bars any other.
    void duringAnotherSwitch(const std::function<void()>& steps);

    server::ScriptedPlayer& buddy(const std::string& name);
};

} // namespace fennimar

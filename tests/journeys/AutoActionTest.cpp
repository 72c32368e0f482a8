#include "tests/support/AtTableTest.h"

namespace fennimar {
namespace {

using AutoActionTest = AtTableTest;

TEST_F(AutoActionTest, AChoiceThatItsHandLeftUnansweredDoesNotPlayTheNext) {
    const server::Room& room = emptyTable();
    watch(room);
    buyIn("$10 K");
    server::ScriptedPlayer& bob = person("Bob");
    bob.sit(room, 5'000);

    // Ann opens the first hand, and Bob the second.
    waitForOwnTurn();
    tap("Fold");
    waitUntil([&] { return !bob.replies("rDB").empty(); });
    waitAndTap("Call Any");
    bob.tableCommand("aF", {{"id", bob.last("rDB").integer(7)}});

    // This server lets the next hand begin with the choices on show, which clears them too. Another need not.
    waitFor("WINS MAIN POT");
    waitUntilGone("WINS MAIN POT");
    push("rDB", 50, 100, 1'000, 1'000, 0, 99);
    EXPECT_TRUE(isOwnTurn());
    EXPECT_THAT(sent("aBR"), testing::IsEmpty());
}

} // namespace
} // namespace fennimar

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

    // Ann opens the first hand, Bob the second and Ann the third.
    waitForOwnTurn();
    tap("Fold");
    waitUntil([&] { return !bob.replies("rDB").empty(); });
    waitAndTap("Call Any");
    bob.tableCommand("aF", {{"id", bob.last("rDB").integer(7)}});

    waitForOwnTurn();
    EXPECT_THAT(sent("aBR"), testing::IsEmpty());
}

} // namespace
} // namespace fennimar

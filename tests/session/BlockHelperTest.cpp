/*
 * Checks the client's list of muted people against a local server, through its own changes, pushed
 * messages, a reconnection and the end of the session. The fixture enters the lobby and counts
 * change events, so each test can tell a real change from a repeated or meaningless one.
 */
#include "session/BlockHelper.h"
#include "session/SessionManager.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {
namespace {

class MuteStore : public OnlineTest {
protected:
    void SetUp() override {
        enterLobby();
        mutes().listen(mutes(), BlockHelper::SETTING_CHANGE, [this] { ++changes; });
        wait(1);
    }

    static BlockHelper& mutes() { return BlockHelper::Instance(); }

    int changes = 0;
};

TEST_F(MuteStore, TellsTheServerAndItsListenersOfRealChangesOnly) {
    const std::string bob = server::field(local.createGuest("Bob").id);
    mutes().itIsBlocked(BlockHelper::CHAT, bob, true, true);
    // Of these four calls only the first changes anything: this one repeats it, the next lifts a
    // mute that is not set, and the last names a setting outside the four that are stored.
    mutes().itIsBlocked(BlockHelper::CHAT, bob, true, true);
    mutes().itIsBlocked(BlockHelper::LOVE, bob, false, true);
    mutes().itIsBlocked(4, bob, true, true);
    wait(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sent("sCBS").size(), 1U);
    EXPECT_EQ(mutes().mutedUsers().at(bob).muteData, "0|0|1|0");
    EXPECT_EQ(mutes().mutedUsers().at(bob).firstName, "Bob");
    EXPECT_TRUE(mutes().isItBlocked(BlockHelper::CHAT, bob));
    EXPECT_TRUE(sent("gBS").empty());

    mutes().itIsBlocked(BlockHelper::CHAT, bob, false, true);
    // Lifting the last mute removes the whole entry instead of leaving one of zeros.
    EXPECT_TRUE(mutes().mutedUsers().empty());
    EXPECT_FALSE(mutes().isItBlocked(BlockHelper::CHAT, bob));
    EXPECT_EQ(sent("gBS").size(), 1U);
}

TEST_F(MuteStore, FollowsTheServerAcrossAReconnectionAndEndsAtSignOut) {
    push(
        "rBD",
        R"({"responseData":[{"blockedUser":7,"muteData":"0|1","firstName":"Al"},{"blockedUser":"7","muteData":"1|1|1|1"}]})");
    // The ids 7 and "7" mean the same person and the first entry wins, with its missing settings
    // read as off.
    EXPECT_FALSE(mutes().isItBlocked(BlockHelper::GIFTS, "7"));
    EXPECT_TRUE(mutes().isItBlocked(BlockHelper::LOVE, "7"));

    cutLink();
    waitFor("Reconnect");
    tap("Reconnect");
    wait(2);
    push("rCBS", 1);
    // Lifting a mute for somebody who is not listed adds no entry and counts as no change.
    push("rBS", 8, "Bo", 3, 0);
    push("rBS", 7, "Al", 3, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(mutes().mutedUsers().size(), 1U);
    // The second setting has survived the reconnection, and the push has added the one at index 3.
    EXPECT_EQ(mutes().mutedUsers().at("7").muteData, "0|1|0|1");

    SessionManager::Instance().closeExistingUserSession();
    EXPECT_FALSE(mutes().isInitialised());
    EXPECT_TRUE(mutes().mutedUsers().empty());
}

} // namespace
} // namespace fennimar

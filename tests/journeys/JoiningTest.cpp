/*
 * Follows a player between zones and tables through JoinRoomHelper and SwitchZoneHelper, against
 * the local server. The fixture's join records each callback in outcomes, so a test can check not
 * only whether a join ended well but also that it reported once and in which order. Changing zone
 * includes a new login, which is why a ban set in the database can make a switch fail. The last
 * test checks the zone name table by itself.
 */
#include "game/zones/JoinRoomHelper.h"
#include "game/zones/SwitchZoneHelper.h"
#include "game/zones/ZoneDisplayNames.h"
#include "server/core/Context.h"
#include "session/ServerConnection.h"
#include "style/Resource.h"
#include "tests/support/AtTableTest.h"

namespace fennimar {
namespace {

using testing::ElementsAre;

// Zone ids as the client numbers them; the lobby in which these tests begin belongs to London.
constexpr int LONDON = 2;
constexpr int HONG_KONG = 5;
constexpr const char* UNABLE_TO_JOIN = "Unable to join room at this time.";
constexpr const char* UNABLE_TO_JOIN_PRIVATE = "Unable to join private room.";

class Joining : public AtTableTest {
protected:
    static std::string zone() { return ServerConnection::Instance().currentZone(); }

    void join(int zoneId, int roomId, const std::string& friendId = "") {
        make<JoinRoomHelper>(
            zoneId, roomId, friendId, [this] { outcomes.emplace_back("joined"); },
            [this] { outcomes.emplace_back("failed"); });
    }

    std::vector<std::string> outcomes;
};

TEST_F(Joining, AnInvitationLeadsFromOneTableToAFriendsInAnotherZone) {
    auto& bob = caller("Bob", local.table("Downtown"), 5'000);
    watch(local.table("Soho"));
    push("uFI", "Bob", bob.id, "Downtown", local.table("Downtown").id(), 1);
    wait(1);
    tap("Accept");

    // Waiting for either end lets a failed join stop at the assertion below at once instead of
    // running into the time limit.
    waitUntil([] { return isInLobby() || sees("Bob"); });
    ASSERT_FALSE(isInLobby());
    EXPECT_EQ(zone(), "Las Vegas");

    tapInMenu(Resource::GFX_GAME_ROOM_OPTIONS_LOBBY);
    waitUntil(isInLobby);
}

TEST_F(Joining, AFriendWhoHasGoneLeavesThePlayerInTheLobby) {
    const auto& bob = person("Bob");
    watch(local.table("Soho"));
    // Bob exists but sits at no table, so the friend's id cannot be matched to the room and the
    // join must fail.
    join(HONG_KONG, 1, std::to_string(bob.id));

    waitFor("User is no longer in this room.");
    EXPECT_TRUE(isInLobby());
    EXPECT_THAT(outcomes, ElementsAre("failed"));
}

TEST_F(Joining, ARoomThatIsRefusedLeadsBackToTheStartingZone) {
    join(HONG_KONG, 9'999);
    waitFor(UNABLE_TO_JOIN);
    EXPECT_TRUE(isInLobby());
    EXPECT_EQ(zone(), "London");
    EXPECT_THAT(outcomes, ElementsAre("failed"));
}

TEST_F(Joining, AJoinDuringAnotherSwitchFailsAndDisturbsNothing) {
    join(HONG_KONG, local.table("Kowloon").id());
    join(1, local.table("Downtown").id());
    wait(2);
    // The second join is refused while the first is still switching, so its failure is recorded
    // first and the first join still arrives.
    EXPECT_THAT(outcomes, ElementsAre("failed", "joined"));
    EXPECT_EQ(zone(), "Hong Kong");
}

TEST_F(Joining, APrivateRoomIsCheckedFirstAndLeftForLondon) {
    const server::Room& kitchen = local.table("Kitchen Table");
    watch(kitchen);
    // The join names the room by its listed id, although the player is already in it. Two notices
    // result, and the first must be closed to reach the second.
    join(ZoneDisplayNames::PRIVATE_ROOMS_ID, kitchen.listedId());
    waitFor(UNABLE_TO_JOIN_PRIVATE);
    tap("OK");
    EXPECT_TRUE(sees("You are already active in this Private Room."));
    tap("OK");

    tapInMenu(Resource::GFX_GAME_ROOM_OPTIONS_LOBBY);
    waitUntil(isInLobby);
    EXPECT_EQ(zone(), "London");
}

TEST_F(Joining, ACheckThatCannotBeReadEndsTheJoin) {
    // With the server silent, the pushed text is the only answer to the check.
    ignoredCommands.insert("rPRCJR");
    // Broken JSON, JSON that is no object, and a room id of zero must all end in the same notice
    // and one failure each.
    for (const char* answer : {"{oops", "null", R"({"serverRoomId":0})"}) {
        join(ZoneDisplayNames::PRIVATE_ROOMS_ID, 77);
        push("rPRCJR", answer);
        EXPECT_TRUE(sees(UNABLE_TO_JOIN_PRIVATE)) << answer;
        tap("OK");
    }
    EXPECT_THAT(outcomes, ElementsAre("failed", "failed", "failed"));
}

TEST_F(Joining, ASwitchToWhereThePlayerIsEndsAtOnce) {
    bool hasArrived = false;
    // The callback must run inside startSwitch, since no frame passes before the check. A null
    // room means that the player arrived in the lobby.
    make<SwitchZoneHelper>("London", SwitchZoneHelper::LOBBY, [&](Room* room) { hasArrived = !room; })->startSwitch();
    EXPECT_TRUE(hasArrived);
}

TEST_F(Joining, ARefusedLoginEndsTheJoinWithTheLoginsOwnNotice) {
    local.context().database.run("UPDATE accounts SET banned = 1 WHERE id = ?", ownId());
    join(HONG_KONG, local.table("Kowloon").id());
    waitFor("ACCOUNT BANNED");
    EXPECT_THAT(outcomes, ElementsAre("failed"));
    // No second notice with an OK button may cover the login's own.
    EXPECT_FALSE(sees("OK"));
}

TEST_F(Joining, AJoinWhoseSwitchFailsMayStartTheNextSwitchAsItIsTold) {
    local.context().database.run("UPDATE accounts SET banned = 1 WHERE id = ?", ownId());
    bool isStarted = false;
    // The failure callback lifts the ban and starts another switch at once. That works only if the
    // failed switch has given up its hold before the callback runs; otherwise startSwitch would
    // return false, as for a join during another switch.
    make<JoinRoomHelper>(HONG_KONG, local.table("Kowloon").id(), "", nullptr, [&] {
        local.context().database.run("UPDATE accounts SET banned = 0 WHERE id = ?", ownId());
        isStarted = make<SwitchZoneHelper>("Monte Carlo", SwitchZoneHelper::LOBBY)->startSwitch();
    });
    waitFor("ACCOUNT BANNED");
    EXPECT_TRUE(isStarted);
    waitUntil([] { return zone() == "Monte Carlo"; });
}

TEST_F(Joining, ANewLoginForgetsASwitchThatLostItsConnection) {
    join(HONG_KONG, local.table("Kowloon").id());
    cutLink();
    waitAndTap("Reconnect");
    // The reconnect first takes the player out of the lobby; without this step the next wait could
    // end at once on the old lobby.
    waitUntil([] { return !isInLobby(); });
    waitUntil(isInLobby);

    outcomes.clear();
    join(LONDON, 9'999);
    waitFor(UNABLE_TO_JOIN);
    watch(local.table("Downtown"));
    // A single entry shows that the join cut off earlier reports nothing more after the clear.
    EXPECT_THAT(outcomes, ElementsAre("failed"));
}

TEST(ZoneDisplayNamesTest, ZonesAreFoundByIdAndByEitherName) {
    using namespace ZoneDisplayNames;
    EXPECT_EQ(getZoneIDFromActualName("Elite"), 8);
    EXPECT_EQ(ActualName("Hold 'Em"), "London");
    EXPECT_EQ(DisplayName("Monte Carlo"), "All In Fold");
    // London is an actual name, whose display name is Hold 'Em, so a search among display names
    // finds nothing and gives -1.
    EXPECT_EQ(getZoneIDFromDisplayName("London"), -1);
    EXPECT_EQ(getActualNameFromZoneID(10), "");
    EXPECT_TRUE(CanJoin("Atlanta"));
    EXPECT_FALSE(CanJoin("Weekly") || CanJoin("Paris"));
}

} // namespace
} // namespace fennimar

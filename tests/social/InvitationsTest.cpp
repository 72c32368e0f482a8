/*
 * Covers inviting buddies to a table, both from the picker and on the receiving side. Buddy lists
 * are either pushed as scripted records, with the request for them ignored, or come from relations
 * on the local server. Ticks are followed through scrolling, and an accepted invitation through to
 * taking a seat.
 */
#include "platform/kit/lists/ListBase.h"
#include "session/ServerConnection.h"
#include "social/invites/InviteList.h"
#include "social/invites/InviteListAccessory.h"
#include "social/invites/Popup_InviteFriends.h"
#include "tests/social/SocialTest.h"

namespace fennimar {
namespace {

std::string buddy(int id, const std::string& name, int zone, int room, bool online = true) {
    // The fields are positional: id, name, two zeros, online, zone and room, closed by a
    // semicolon.
    return server::record('|', id, name, 0, 0, online, zone, room) + ";";
}

class Invitations : public SocialTest {
protected:
    void SetUp() override { enterLobby("Ann"); }

    void openPicker() {
        PopupManager::Instance().push(make<Popup_InviteFriends>());
        wait(0.5);
    }

    void tick(std::string_view name) {
        // The boxes share a column, so x comes from the last child of one row and y from the label
        // of the wanted buddy.
        const DisplayObject& box = *shown<InviteListAccessory>()->children().back();
        tap(Point{box.stageBounds().centre().x, boundsOf(name).centre().y});
        nextFrame();
    }
};

TEST_F(Invitations, ListsTheOnlineBuddiesWhoAreElsewhere) {
    const server::Room& room = emptyTable();
    watch(room);
    ignoredCommands.insert("gFL");
    openPicker();
    EXPECT_TRUE(sees("Only online buddies who are not in this room will show here."));

    // Private has the same room number as Here but in zone 9, so it counts as elsewhere; a room is
    // known by zone and number together.
    const std::string buddies = buddy(901, "Here", 2, room.id()) + buddy(902, "Away", 0, 0, false) +
                                buddy(ownId(), "Self", 2, 0) + buddy(903, "Idle", 2, 0) +
                                buddy(904, "Private", 9, room.id());
    const auto listed = [] { return screen(*shown<InviteList>()).texts(); };
    push("rFLO", "", buddies);
    EXPECT_THAT(listed(), testing::UnorderedElementsAre("Idle", "Private"));

    // Nobody can be inside a room yet to be created, so Here may be invited as well.
    shown<InviteList>()->setIsCreatingPrivateRoom(true);
    push("rFLO", "", buddies);
    EXPECT_THAT(listed(), testing::UnorderedElementsAre("Here", "Idle", "Private"));
}

TEST_F(Invitations, TicksSurviveScrollingButNotANewList) {
    ignoredCommands.insert("gFL");
    openPicker();
    std::string buddies;
    for (int id = 901; id <= 930; ++id) buddies += buddy(id, "B" + std::to_string(id), 2, 0);
    push("rFLO", "", buddies);
    tick("B901");
    EXPECT_TRUE(isEnabled("Invite"));
    push("rFLO", "", "");
    EXPECT_FALSE(isEnabled("Invite"));

    // If the first tick of B901 had survived the empty list, the tap on it further down would
    // clear it and 901 would be absent from the invitation.
    push("rFLO", "", buddies);
    tick("B902");
    // The end of the list needs a new frame before B930 can be found and tapped.
    shown<ListBase>()->setScrollPosition(shown<ListBase>()->maxScrollPosition());
    nextFrame();
    tick("B930");
    shown<ListBase>()->setScrollPosition(0);
    nextFrame();
    tick("B901");
    tapAndWait("Invite");
    // The ids come in list order, not in the order of ticking, which was 902, 930, 901.
    EXPECT_EQ(sent("aIF").at(0)["invitedUsers"], Json::array({"901", "902", "930"}));
    EXPECT_FALSE(sees("Come Join Me"));
}

TEST_F(Invitations, TheInvitedBuddyIsToldTheTable) {
    server::ScriptedPlayer& bob = person("Bob");
    server::Relations& relations = local.context().relations;
    // The player starts with buddies; parting from them leaves Bob's as the one row.
    for (const auto id : relations.buddiesOf(ownId())) relations.partBuddies(ownId(), id);
    relations.makeBuddies(ownId(), bob.id);
    watch(emptyTable());
    openPicker();
    tick("Bob");
    tapAndWait("Invite");
    EXPECT_EQ(bob.last("uFI").text(2), "Ann");
    EXPECT_EQ(bob.last("uFI").text(4), "Back Room");
}

TEST_F(Invitations, AcceptingOneSeatsThePlayerWithTheBuddy) {
    push("uFI", "Cat", 900, "Den", 1, 9);
    EXPECT_TRUE(sees("Private Room Invitation"));
    tapAndWait("Join Later");

    const server::Room& room = emptyTable();
    server::ScriptedPlayer& bob = caller("Bob", room, 1000);
    local.context().relations.makeBuddies(ownId(), bob.id);
    bob.command(
        "aIF",
        {{"invitedUsers", Json::array({std::to_string(ownId())})}, {"roomId", room.id()}, {"sendMessage", true}});
    waitFor("Bob invited you to join Back Room");
    tap("Accept and Join");
    buyIn("$10 K");
    EXPECT_EQ(ServerConnection::Instance().getActiveRoomId(), room.id());
    EXPECT_FALSE(sees("Invitation From Buddy"));
}

} // namespace
} // namespace fennimar

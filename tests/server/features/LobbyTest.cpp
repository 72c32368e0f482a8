/*
 * Ann, Bob and Eve, as scripted players, find each other at tables, open private rooms, invite
 * buddies and lose the room again once it stands empty. A test sends a request with ask, naming
 * the reply it expects, or with command, and then reads numbered fields or JSON out of what came
 * back. The number given to a new room ties the later requests to it. Rooms close on timers, so
 * the tests advance the local server's time before they read the list again.
 */
#include "tests/server/support/ServerTest.h"

namespace fennimar::server {
namespace {

using namespace testing;
using LobbyTest = ServerTest;

// The figures travel as text, so a case can hold an empty name or a number with 21 digits, which
// no 64-bit integer could carry.
Json::Members terms(const char* name, const char* blindMin, const char* blindMax, const char* buyinMin,
                    const char* buyinMax) {
    return {{"roomName", name},
            {"blindMin", blindMin},
            {"blindMax", blindMax},
            {"buyinMin", buyinMin},
            {"buyinMax", buyinMax}};
}

// Takes the latest "joined" message, so the player must have joined some room before; a refused
// move leaves the former room's name here.
std::string roomOf(const ScriptedPlayer& player) {
    return player.messages("joined").back()["room"]["name"].text();
}

// Asks afresh on each call and joins the names in the order of the answer, so a comparison checks
// order as well as content.
std::string privateRoomsOf(ScriptedPlayer& player) {
    const Json list = Json::read(player.ask("rPRGAID", {}, "rPRGAID").text(2));
    return listOf(list["records"].items(), ',', [](const Json& room) { return room["room_name"].text(); });
}

TEST_F(LobbyTest, APlayerCanBeSeenAtATableAndFollowedThereFromItsZone) {
    const Room& table = local.table("Camden");
    // Ann sits nowhere yet, so there is no table to follow her to and the request is turned down.
    EXPECT_EQ(bob.ask("rJU", {{"user_id", field(ann.id)}}, "tJKO").name(), "tJKO");
    ann.sit(table, 500);

    const Reply seats = bob.ask("gTP", {{"table_id", table.id()}}, "rTP");
    EXPECT_EQ(seats.integer(2), 9);
    EXPECT_EQ(recordOf(seats.records(3, '|', ';'), ann.id, 5).text(1), "Ann");
    bob.command("rJU", {{"user_id", field(ann.id)}});
    EXPECT_EQ(roomOf(bob), "Camden");
}

TEST_F(LobbyTest, APrivateRoomsTermsAreJudged) {
    // With all four figures at 1 only the blind against the buy-in is refused: a minimum may equal
    // its maximum, but the high blind may not equal the buy-in. The third case breaks two rules,
    // 20 over 10 and 300 over 200, and gets both in one answer, the buy-in first.
    const std::vector<std::pair<Json::Members, std::string>> cases{
        {terms("", "5", "10", "100", "200"), R"({"error":"validationFail","data":["roomNameNotSet"]})"},
        {terms("Den", "1", "1", "1", "1"), R"({"error":"validationFail","data":["blindMaxHigherThanBuyin"]})"},
        {terms("Den", "20", "10", "300", "200"),
         R"({"error":"validationFail","data":["buyinMinHigherThanMax","blindMinHigherThanMax"]})"},
        {terms("A|B", "5", "10", "100", "200"), R"({"error":"notAllowed","data":[]})"},
        {terms("Den", "5", "10", "100", "999000000000000000000"), R"({"error":"notAllowed","data":[]})"},
    };
    for (const auto& [params, answer] : cases) EXPECT_EQ(ann.ask("rPRCR", params, "rPRRCE").text(2), answer);

    ann.command("rPRCR", terms("Den", "5", "10", "100", "200"));
    // These terms are as good as Den's, so the refusal can come only from the room that Ann has
    // already.
    EXPECT_THAT(ann.ask("rPRCR", terms("Lair", "5", "10", "100", "200"), "rPRRCE").text(2),
                HasSubstr("alreadyOwnRoom"));
    local.advance(10 * MINUTE);
    EXPECT_EQ(ann.ask("rPRGUOC", {}, "rPRGUOC").integer(2), 0) << "A room that nobody enters closes.";
}

TEST_F(LobbyTest, APrivateRoomAdmitsInvitedBuddiesOnlyAndClosesBehindTheLastPerson) {
    ScriptedPlayer eve(local, "Eve");
    makeBuddies(ann, bob);
    const int number = ann.ask("rPRCR", terms("Den", "5", "10", "100", "200"), "rPRRC").integer(2);
    ann.enter(Zone::PRIVATE_ROOMS);
    // Eve is named beside Bob although she is no buddy of Ann's. The steps below expect the
    // invitation to do nothing for her.
    ann.command("rPRFCR", {{"roomId", number}, {"invitedUsers", Json::array({field(bob.id), field(eve.id)})}});
    EXPECT_EQ(roomOf(ann), "Den");
    EXPECT_THAT(payload(bob.last("uFI")), ElementsAre("Ann", field(ann.id), "Den", field(number), "9"));
    EXPECT_EQ(privateRoomsOf(bob), "Kitchen Table,Den");
    const Fields online = recordOf(bob.ask("gFL", {{"type", 3}}, "rFLO").records(3, ';', '|'), ann.id);
    // Three columns are joined into one text, so that a failure shows them side by side.
    EXPECT_EQ(record(' ', online.text(5), online.text(6), online.text(13)), record(' ', 9, number, 1));

    EXPECT_EQ(privateRoomsOf(eve), "Kitchen Table");
    // Eve tries three ways in: joining the room itself, asking by its number and following Ann.
    // Her latest room has to remain the Lobby after all of them.
    eve.join(local.table("Den"));
    eve.command("rPRJR", {{"roomId", number}});
    eve.command("rJU", {{"user_id", ann.id}});
    EXPECT_EQ(roomOf(eve), "Lobby");

    EXPECT_EQ(Json::read(bob.ask("rPRCJR", {{"roomId", number}}, "rPRCJR").text(2))["serverRoomId"].integer(),
              local.table("Den").id());
    bob.enter(Zone::PRIVATE_ROOMS);
    bob.command("rPRJR", {{"roomId", number}});
    // Ann leaves while Bob is still inside, so the room must outlast its creator and go only when
    // Bob has gone too.
    ann.enter(Zone::LONDON);
    local.advance(1);
    EXPECT_EQ(privateRoomsOf(ann), "Kitchen Table,Den");
    bob.disconnect();
    local.advance(1);
    EXPECT_EQ(privateRoomsOf(ann), "Kitchen Table");
}

TEST_F(LobbyTest, AClosingTimerThatOutlivesItsRoomOnlyTakesTheRoomOffTheList) {
    const int number = ann.ask("rPRCR", terms("Den", "5", "10", "100", "200"), "rPRRC").integer(2);
    EXPECT_EQ(privateRoomsOf(ann), "Kitchen Table,Den");
    // The room waits for its creator, and goes from the world meanwhile.
    local.context().world.removeRoom(local.table("Den"));
    // The timer fires with its room already gone from the world. It must manage without the room
    // and still clear the list entry, or the number would go on being offered.
    local.advance(HOUR);

    EXPECT_EQ(privateRoomsOf(ann), "Kitchen Table");
    EXPECT_EQ(ann.ask("rPRCJR", {{"roomId", number}}, "rPRCJRE").name(), "rPRCJRE");
    EXPECT_EQ(ann.ask("rPRGUOC", {}, "rPRGUOC").integer(2), 0);
}

TEST_F(LobbyTest, InvitedHousePlayersComeAndPlayAndLeaveWithTheirHost) {
    // House players are invited by the ids in the first column of Ann's own buddy list.
    Json buddies = Json::array();
    for (const Fields& buddy : ann.ask("gFL", {{"type", 3}}, "rFLO").records(3, ';', '|')) buddies.push(buddy.text(0));
    const int number = ann.ask("rPRCR", terms("Den", "5", "10", "100", "200"), "rPRRC").integer(2);
    ann.enter(Zone::PRIVATE_ROOMS);
    ann.command("rPRFCR", {{"roomId", number}, {"invitedUsers", buddies}});
    // The id is copied out now, because the last checks need it when the room no longer exists.
    const int room = local.table("Den").id();
    ann.tableCommand("tSU");
    ann.tableCommand("sBI", {{"buyin", 200}});
    ann.callEveryTurn();
    local.advance(30);
    EXPECT_THAT(ann.replies("pck"), Not(IsEmpty()));

    // The host's going has to empty the room as well: no stake there may keep chips, or they would
    // be stranded at a table that is gone.
    ann.disconnect();
    local.advance(1);
    EXPECT_EQ(local.context().world.room(room), nullptr);
    EXPECT_EQ(local.context().database.number("SELECT count(*) FROM stakes WHERE room = ? AND chips != 0", room), 0);
}

} // namespace
} // namespace fennimar::server

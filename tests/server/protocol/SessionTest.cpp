/*
 * Plays two guests against a server in the same process and checks what a session accepts, what it
 * refuses and what becomes of a player's chips when it ends. A message travels by direct calls
 * from the player through its line to the session, and the answers are recorded on the way back,
 * so an expectation can follow a send without waiting. Server time stands still until a test
 * advances it. Bans and administrator rights are written straight into the database while the
 * players are already logged in.
 */
#include "tests/server/support/ServerTest.h"

namespace fennimar::server {
namespace {

using namespace testing;
using SessionTest = ServerTest;

TEST_F(SessionTest, ALoginIsRefusedWithItsReason) {
    // Bob logged in when the fixture was built, so the ban meets both a new login, in the last
    // case below, and a session that is already running.
    local.context().database.run("UPDATE accounts SET banned = 1 WHERE id = ?", bob.id);
    const std::vector<std::array<std::string, 4>> cases{
        {"London", "", ann.token, "blank id"},
        {"London", "42", ann.token, "user not exist"},
        {"London", field(ann.id), bob.token, "invalid login"},
        {"Atlantis", field(ann.id), ann.token, "invalid login"},
        {"London", field(local.context().housePlayers.all().front()), "", "invalid login"},
        {"London", field(bob.id), bob.token, "banned user"},
    };
    // Ann sends all six attempts over the line on which she is already logged in. The last case
    // carries Bob's own id and token, so the ban alone can be what refuses it.
    for (const auto& [zone, user, password, reason] : cases) {
        ann.send("login", {{"zone", zone}, {"user", user}, {"password", password}});
        EXPECT_EQ(ann.last("logKO").text(2), reason) << user;
    }
    // The ban reaches Bob's running session with his next command: "rB" comes back, and his line
    // is closed.
    EXPECT_EQ(bob.ask("gPC", {}, "rB").name(), "rB");
    EXPECT_FALSE(bob.isConnected());
}

TEST_F(SessionTest, ASecondLoginEndsTheFirstAndGetsItsChipsBack) {
    ann.sit(local.table("Camden"), 500);
    ScriptedPlayer again(local, Guest{ann.id, ann.token});
    EXPECT_THAT(ann.replies("nUL"), SizeIs(1));
    EXPECT_FALSE(ann.isConnected());

    // The server has closed this line already, yet cut() still ends the session behind it. The 500
    // chips taken to the table must then be back in the account, which makes 50,000 again.
    ann.disconnect();
    EXPECT_EQ(again.ask("gPC", {}, "rPU").text(2), "cash:50000");
}

TEST_F(SessionTest, OnlyAnAdministratorSpeaksAsOneAndNobodyHearsSomebodyTheyBlock) {
    ann.say("[1]Free chips");
    // The same prefix is sent before and after this update. The first line must arrive lowered to
    // "[0]", the second with its "[1]" intact.
    local.context().database.run("UPDATE accounts SET administrator = 1 WHERE id = ?", ann.id);
    ann.say("[1]Play fair");
    bob.command("sCBS", {{"blocked_dbid", field(ann.id)}, {"setting", 0}, {"value", 1}});
    ann.say("[0]Hello?");

    const auto heard = listOf(bob.messages("said"), '/', [](const Json& said) { return said["text"].text(); });
    EXPECT_EQ(heard, "[0]Free chips/[1]Play fair");
}

TEST_F(SessionTest, APlayerWhoFloodsTheChatIsHeardOnlyAtAnHonestPaceAndNobodyElseIsHeldBack) {
    // Drops what arrived while the players were entering, so that the counts below cover the flood
    // alone.
    bob.forget();
    ann.forget();
    for (int line = 0; line < 100; ++line) ann.say("[0]spam " + field(line));
    EXPECT_THAT(bob.messages("said"), SizeIs(static_cast<int>(Limits::CHAT_LINES_AT_ONCE)));
    EXPECT_THAT(ann.messages("refused"), SizeIs(100 - static_cast<int>(Limits::CHAT_LINES_AT_ONCE)));

    // Bob receives his own line as well, which is how the test sees that Ann's flood has not used
    // up his allowance.
    bob.say("[0]Anyone there?");
    EXPECT_EQ(bob.messages("said").back()["text"].text(), "[0]Anyone there?");
    // At that rate this pause earns two lines. Of the three that follow, "sorry" and "really" pass
    // and "too many" does not, so "really" is the last that Bob hears.
    local.advance(2 / Limits::CHAT_LINES_A_SECOND);
    ann.say("[0]sorry");
    ann.say("[0]really");
    ann.say("[0]too many");
    EXPECT_EQ(bob.messages("said").back()["text"].text(), "[0]really");
}

TEST_F(SessionTest, WhatCannotBeObeyedIsRefusedAndReachesNobodyElse) {
    // The list runs from text that is no JSON, through valid JSON of the wrong shape or with
    // unknown names, to well-formed messages that stand out by their size: 5,000 characters of
    // chat, and a padding of 1 << 20 = 1,048,576 bytes.
    const std::vector<std::string> messages{
        "",
        "{\"op\":",
        "[1,2]",
        std::string(100'000, '['),
        R"({"op":"dance"})",
        R"({"op":"command","extension":"pkLogin","name":"gXYZ"})",
        R"({"op":"command","extension":"pkExt","name":"tSU"})",
        R"({"op":"say","room":99,"text":"[0]Wrong room"})",
        R"({"op":"setVars","vars":{"realName":"Admin"}})",
        Json::object({{"op", "say"}, {"room", 3}, {"text", std::string(5000, 'a')}}).dump(),
        Json::object({{"op", "rooms"}, {"padding", std::string(1 << 20, 'a')}}).dump(),
    };
    bob.forget();
    for (const std::string& message : messages) ann.send(message);

    // One refusal for each message shows that none was dropped in silence. The question to the
    // server at the end shows that the session still answers after all of them.
    EXPECT_THAT(ann.messages("refused"), SizeIs(messages.size()));
    EXPECT_THAT(bob.messages("said"), IsEmpty());
    EXPECT_THAT(bob.messages("userVars"), IsEmpty());
    EXPECT_EQ(ann.ask("gADM", {}, "rADM").text(2), "0");
}

TEST_F(SessionTest, NoCommandFailsOnOddParameters) {
    const auto commands = split(
        "aBC aIF aLW cCG cMB gADM gAL gBCP gBCS gBD gBS gCBS gCM gDC gFI gFL gFS gFSL gGL gHR gLC gLU gMC gML gPB gPC "
        "gPD gPE gPID gPJT gPOD gPPN gSACSRM gSGAD gTP gUA gXPS rJU rPRCJR rPRCR rPRFCR rPRGAID rPRGUOC rPRJR sAB "
        "sBCCP sBCD sCBS sCG sCL sCPD sFI sLU sMA sMD sMDA sRB",
        ' ');
    const auto names = split(
        "id dbid target_dbid blocked_dbid setting value like type filter startVal endVal table_id user_id roomId "
        "flagID "
        "cardDBID invitedUsers roomName buyinMin buyinMax blindMin blindMax AgeValue blocked",
        ' ');
    // Each value is put under all the names at once, so a command meets it in whichever parameter
    // it reads. An error reply of the command's own would pass; a "refused" message would not.
    for (const Json& value : Json::Array{nullptr, -1, 1, 1e300, "';|:,", ann.id, bob.id, true, Json::array({1, "x"})}) {
        Json::Members params;
        for (const std::string& name : names) params.emplace_back(name, value);
        for (const std::string& command : commands) ann.command(command, params);
    }
    EXPECT_THAT(ann.messages("refused"), IsEmpty());
}

TEST_F(SessionTest, KilledInMidHandTheServerHasEverybodysChips) {
    // Adds the chips in accounts to those at the tables. SQLite's total() gives 0.0 for an empty
    // table, where sum() would give null and spoil the addition.
    const auto allChips = [&] {
        return local.context().database.number("SELECT (SELECT total(chips) FROM accounts) + total(chips) FROM stakes");
    };
    ann.sit(local.table("Camden"), 1000);
    // Ann has to keep acting for the hand to reach the flop, which the loop below awaits in steps
    // of a tenth of a second.
    ann.callEveryTurn();
    while (ann.replies("flp").empty()) local.advance(0.1);
    // 50,000 less the buy-in of 1,000. If the chips had not left the account, the restart would
    // prove nothing.
    ASSERT_EQ(ann.account().chips, 49'000);
    const double before = allChips();

    local.killAndRestart();
    EXPECT_EQ(ScriptedPlayer(local, Guest{ann.id, ann.token}).ask("gPC", {}, "rPU").text(2), "cash:50000");
    EXPECT_EQ(allChips(), before);
}

} // namespace
} // namespace fennimar::server

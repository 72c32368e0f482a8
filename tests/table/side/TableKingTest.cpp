/*
 * Opens the table king panel after a hand that Ann is bound to win, then feeds it records to check
 * ranks, sharing and the countdown. The first test uses what the server itself reports, while the
 * others push their own records with answer(). Requests for new data are counted from the opening
 * on, so the request made then is the first in each count.
 */
#include "platform/core/Text.h"
#include "platform/services/SandboxSocialNetwork.h"
#include "server/tables/Tables.h"
#include "session/UserData.h"
#include "style/Resource.h"
#include "table/side/king/Popup_TableKing.h"
#include "table/side/king/TableKingAvatar.h"
#include "tests/table/side/SidePanelTest.h"

namespace fennimar {

using namespace Resource;

namespace {

class TableKingPanel : public SidePanelTest {
protected:
    TableKingPanel() : SidePanelTest(PHONE) {}

    void openAfterAWin() {
        server::Room& room = emptyTable();
        caller("Bob", room, 5'000);
        // The aces make three of a kind against a mere ace high, so the winner does not depend on
        // chance.
        server::stackDeck(room, {.people = {"7c 2d", "As Ah"}, .board = "Ac Kd 9h 4s 3s"});
        watch(room);
        buyIn("$10 K");
        callUntilLogged("won");
        wait(5);
        tapInStrip(GFX_TABLE_MENU_TABLE_KING);
        wait(0.5);
    }

    void answer(const std::string& topUsers, int currentTime, int resetTime) {
        // Requests are ignored from here on, so that the pushed record is not followed by a reply
        // of the server.
        ignoredCommands.insert("gTKD");
        push("rTKD",
             Json::object(
                 {{"topUsers", topUsers}, {"myself", 1500}, {"currentTime", currentTime}, {"resetTime", resetTime}})
                 .dump());
    }

    static bool shows(std::string_view wanted) { return screen(*shown<Popup_TableKing>()).find(wanted).has_value(); }
};

TEST_F(TableKingPanel, TheLeaderCanShareTheTitleUntilThatSucceeds) {
    openAfterAWin();
    EXPECT_TRUE(shows("Ann"));
    EXPECT_TRUE(shows(GFX_TABLE_PROFILE_AVATAR_TABLE_KING_BOW));

    UserData::Instance().setFacebookShare(true);
    auto& network = *as<SandboxSocialNetwork>(&socialNetwork());
    using enum SandboxSocialNetwork::Answer;
    // The cancelled attempt leaves the title to be shared, the first agreement shares it, and the
    // last tap must not add a second link.
    for (const auto reaction : {CANCEL, AGREE, AGREE}) {
        network.setAnswer(reaction);
        tap(GFX_TABLE_KING_FACEBOOK_BUTTON);
        wait(0.5);
    }
    ASSERT_EQ(network.sharedLinks().size(), 1);
    // The text is encoded twice inside the address, so it takes two decodings to read.
    EXPECT_TRUE(contains(percentDecode(percentDecode(network.sharedLinks()[0].contentUrl)),
                         "Ann is now the Table King in Back Room!"));
}

TEST_F(TableKingPanel, FaultyRecordsLeaveTheirRankEmptyAndJunkChangesNothing) {
    openAfterAWin();
    // Only Gus and Ann are usable: the others lack an id, have a zero or unreadable amount, or
    // come sixth. Ann keeps rank 5 instead of moving up, her extra field is ignored, and her
    // amount comes from "myself".
    answer("7,Gus,900|,Nobody,5|8,Zero,0|9,Word,many|" + std::to_string(ownId()) + ",Ann,1,more|11,Sixth,1", 0, 3661);
    for (const char* junk : {"", "[1]", "{"}) push("rTKD", junk);
    EXPECT_EQ(allShown<TableKingAvatar>().size(), 2);
    for (const char* text : {"Gus", "$900", "5", "Ann", "$1.5 K"}) EXPECT_TRUE(shows(text)) << text;
    EXPECT_FALSE(shows(GFX_TABLE_KING_FACEBOOK_BUTTON));
    EXPECT_GT(boundsOf("Ann").y, at(0, 0.55).y);
}

TEST_F(TableKingPanel, TheCountdownAsksAgainOnceWhenItEnds) {
    openAfterAWin();
    // The time left is the difference, 103 - 100 = 3 seconds. Six seconds later the panel has
    // asked only once more.
    answer("", 100, 103);
    EXPECT_TRUE(shows("00:00:03"));
    wait(1);
    EXPECT_TRUE(shows("00:00:02"));
    wait(5);
    EXPECT_TRUE(shows("00:00:00"));
    EXPECT_EQ(sent("gTKD").size(), 2);

    // A reset time already past shows zero without asking, and a closed panel stops counting, so
    // the total stays at 2.
    answer("", 100, -1);
    wait(3);
    EXPECT_TRUE(shows("00:00:00"));
    answer("", 100, 102);
    tapOutsidePanel();
    wait(3);
    EXPECT_EQ(sent("gTKD").size(), 2);
}

} // namespace

} // namespace fennimar

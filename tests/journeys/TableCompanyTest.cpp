/*
 * Tests what players at one table see of each other: chat, speech bubbles, gifts, banners,
 * invitations and wins. SetUp() seats both players, after which a test lets Bob act through the
 * server or uses push() to hand the client a reply directly, also one that no real game would
 * produce. Results are read from the screen, the two logs and the commands sent. Since Bob sits
 * out, pots and wins appear only where a test pushes them.
 */
#include "game/Table.h"
#include "game/chat/ChatHandler.h"
#include "game/gifts/GiftData.h"
#include "game/gifts/Popup_Gifts.h"
#include "platform/display/GlyphBatch.h"
#include "platform/services/SandboxSocialNetwork.h"
#include "rewards/shop/Popup_Shop.h"
#include "server/core/Context.h"
#include "session/BlockHelper.h"
#include "session/UserData.h"
#include "shell/banners/BaseNotification.h"
#include "shell/popups/PopupManager.h"
#include "style/Resource.h"
#include "table/seats/UserBox.h"
#include "table/seats/UserDetailsBox.h"
#include "table/seats/UserSpeechBubble.h"
#include "tests/support/AtTableTest.h"
#include "ui/lists/List.h"
#include "ui/text/TextFieldTextRenderer.h"

namespace fennimar {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Ann sits with Bob, who sits out, so that no hand is dealt.
class TableCompany : public AtTableTest {
protected:
    TableCompany() : AtTableTest(PHONE) {}

    // The order keeps the table quiet: Bob has to be sitting out before Ann buys in, or two active
    // players would start a hand.
    void SetUp() override {
        AtTableTest::SetUp();
        room = &emptyTable();
        bob = &caller("Bob", *room, 5'000);
        bob->tableCommand("aSO");
        watch(*room);
        buyIn("$10 K");
        wait(1);
    }

    // Each player's box has the same gift button, so it is looked up inside the named box and
    // tapped by its position.
    void openGiftsFor(std::string_view name) {
        tap(screen(boxOf(name)).find(Resource::GFX_TABLE_PROFILE_GIFT_BUTTON)->bounds.centre());
        waitFor("Teddy Bear");
    }

    void muteBob(int setting) { BlockHelper::Instance().itIsBlocked(setting, std::to_string(bob->id), true, true); }

    // Both point to objects that the fixture's base looks after, and they are set in SetUp()
    // because the table does not exist before that.
    server::Room* room = nullptr;
    server::ScriptedPlayer* bob = nullptr;
};

TEST_F(TableCompany, ChatShowsInTheLogAndABubbleButBringsNoMarkup) {
    // The number in brackets is taken off and the entity is decoded before the line is shown.
    bob->say("[0]fish &amp; chips");
    waitFor("fish & chips");
    EXPECT_THAT(playerLog(), EndsWith("Bob fish & chips\n"));

    // Tags typed by a player must reach the log as escaped text, so that the only markup in the
    // line is the client's own colour around the name.
    bob->say("[0]<a href='#link=x'>free</a>");
    wait(0.2);
    EXPECT_THAT(table()->userChatHandler().getFormattedText(),
                EndsWith("<font color='#ff1919'>Bob</font> &lt;a href='#link=x'&gt;free&lt;/a&gt;\n"));

    muteBob(BlockHelper::CHAT);
    bob->say("[0]anyone?");
    wait(1);
    EXPECT_THAT(playerLog(), Not(HasSubstr("anyone?")));
    EXPECT_FALSE(sees("anyone?"));
}

TEST_F(TableCompany, ABubbleShowsAnyScriptInTheDeviceFontAndTheNextLineInItsOwn) {
    // Lists the texts that Bob's bubble draws through TextFieldTextRenderer. Renderers without
    // height are left out because they draw nothing, which is how the bubble's unused one is told
    // apart.
    const auto inDeviceFont = [] {
        std::vector<std::string> drawn;
        for (const auto* text : allShown<TextFieldTextRenderer>()) {
            if (boxOf("Bob").speechBubble().contains(text) && text->textHeight() > 0)
                drawn.push_back(text->shownText());
        }
        return drawn;
    };
    bob->say("[0]Привет 你好 😀");
    wait(1);
    EXPECT_THAT(inDeviceFont(), testing::ElementsAre("Привет 你好 😀"));

    // Gives the first bubble time to go, so that the next line has to switch the font back and is
    // not just added to the old one.
    wait(3);
    bob->say("[0]fish");
    wait(1);
    EXPECT_TRUE(screen(boxOf("Bob").speechBubble()).find("fish"));
    EXPECT_THAT(inDeviceFont(), IsEmpty());
}

TEST_F(TableCompany, ANamesUnderscoreAndDescendersStandClearOfTheChips) {
    caller("Peggy_7", *room, 5'000);
    waitFor("Peggy_7");
    const UserDetailsBox& details = boxOf("Peggy_7").detailsBox();
    std::vector<Rect> lines;
    // The two batches are the name and the chips, in that order. For a box 100 units high, the
    // chips must begin more than 3 units below the bottom of the name.
    for (const auto* glyphs : screen(details).all<GlyphBatch>()) lines.push_back(glyphs->stageBounds());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_GT(lines[1].y - lines[0].bottom(), 0.03 * details.height());
}

TEST_F(TableCompany, AnAdministratorWithoutASeatSpeaksInRedAndIsEscapedOnce) {
    auto& admin = person("Ada");
    admin.join(*room);
    // The text arrives with one entity already escaped and one tag that is not. The log must keep
    // &amp; as it is, not turn it into &amp;amp;, and still escape the tag.
    pushMessage(Json::object({{"op", "said"}, {"user", sfidOf(admin.id)}, {"text", "[1]Q&amp;A <b>"}}));
    EXPECT_THAT(table()->userChatHandler().getFormattedText(),
                EndsWith("<font color='#ff0000'>ADMIN</font> <font color='#ff0000'>Q&amp;A &lt;b&gt;</font>\n"));
}

TEST_F(TableCompany, AGiftIsBoughtOnceAndStandsBesideItsReceiver) {
    openGiftsFor("Bob");
    tap("Buy for Bob");
    tap("Teddy Bear");
    EXPECT_TRUE(sees(": $300")) << "for the table of two";
    tap("Buy for Bob");
    waitUntilGone("Buy for Bob");
    wait(1);

    EXPECT_EQ(sent("sGP").size(), 1);
    // From 50,000 chips, 10,000 went into the buy-in and 150 into one gift, which leaves 39,850.
    // The $300 shown above is the same gift for two players.
    EXPECT_EQ(ownAccount().chips, 39'850);
    EXPECT_THAT(playerLog(), EndsWith("You bought Bob a Teddy Bear\n"));
    // A negative inset enlarges Bob's box by 5 on each side, so the gift may stand just outside
    // it.
    EXPECT_TRUE(boundsOf("gift_3.png").intersects(boxOf("Bob").stageBounds().inset(-5)));

    bob->tableCommand("tST");
    wait(0.2);
    EXPECT_FALSE(sees("gift_3.png"));
}

TEST_F(TableCompany, GiftsFromAMutedPlayerAreNotShown) {
    bob->tableCommand("sGP", {{"sfid", sfidOf(bob->id)}, {"gid", 12}});
    wait(1);
    EXPECT_THAT(playerLog(), EndsWith("Bob bought an Aries\n"));

    // Muting affects what comes later: the gift Bob bought himself before this stays on show,
    // while the next one appears neither in the log nor at Ann's seat.
    muteBob(BlockHelper::GIFTS);
    bob->tableCommand("sGP", {{"sfid", sfidOf(ownId())}, {"gid", 1}});
    wait(1);
    EXPECT_THAT(playerLog(), Not(HasSubstr("Present")));
    EXPECT_TRUE(sees("gift_12.png"));
    EXPECT_FALSE(sees("gift_1.png"));
}

TEST_F(TableCompany, TheGiftShopWaitsForAnAnswerButNotForEver) {
    // The purchase goes unanswered, so the shop stays in its waiting state, in which a second tap
    // on the button and a tap on the cross do nothing.
    ignoredCommands.insert("sGPR");
    openGiftsFor("Ann");
    EXPECT_FALSE(sees("Buy for Ann"));
    tap("Cigar");
    tap("Buy for table");
    tap("Buy for table");
    tap(Resource::GFX_COMMON_CROSS);
    EXPECT_EQ(sent("sGPR").size(), 1);

    // After two more seconds the shop accepts a tap again, and a second request goes out. The
    // pushed error then opens the chip shop while the gift popup stays.
    wait(2);
    tap("Buy for table");
    EXPECT_EQ(sent("sGPR").size(), 2);
    push("eER");
    EXPECT_TRUE(PopupManager::Instance().containsType<Popup_Shop>());
    EXPECT_TRUE(PopupManager::Instance().containsType<Popup_Gifts>());
}

TEST_F(TableCompany, EachGiftListReplacesThePageAndFillsWholeRows) {
    openGiftsFor("Bob");
    // Entries are separated by semicolons and fields by bars. The second entry is too short, the
    // third is empty and the fourth names a section that this page lacks, so only Pipe is added.
    // Each section is filled up to a row of six: Gifts with five blanks, then Smokes and Pipe with
    // four.
    push("rGL", "", "1||Smokes|Pipe|5;2||Smokes;;3||Elsewhere|Hat|7");

    std::vector<std::string> cells;
    for (const GiftData* cell : shown<List>()->dataProvider().items<GiftData>()) cells.push_back(cell->label());
    EXPECT_THAT(cells, testing::ElementsAre("Gifts", "", "", "", "", "", "Smokes", "Pipe", "", "", "", ""));
}

TEST_F(TableCompany, ThePageWithoutAHeadingHasTheBlanksOfAHeadedSection) {
    openGiftsFor("Bob");
    tap("Vesko's Gifts 2");
    wait(1);
    tap("Love/Romance");
    wait(1);
    // With a heading, two gifts make 1 + 2 cells and need 3 blanks to fill six. The page without a
    // heading gets the same 3 blanks, hence five cells. Hat belongs to another section and is
    // passed over.
    push("rGL", "", "1||null|Rose|5;2||null|Heart|7;3||Gifts|Hat|7");

    std::vector<std::string> cells;
    for (const GiftData* cell : shown<List>()->dataProvider().items<GiftData>()) cells.push_back(cell->label());
    EXPECT_THAT(cells, testing::ElementsAre("Rose", "Heart", "", "", ""));
}

TEST_F(TableCompany, NewsComesAsBanners) {
    push("rAIP", sfidOf(bob->id), bob->id, "Bob", 2);
    waitFor("Bob has gone all in pre-flop 2 times", 1);
    wait(6);

    // Neither the player's own all-in nor this invitation may bring up a banner.
    push("rAIP", sfidOf(ownId()), ownId(), "Ann", 2);
    push("uFI", "Bob", bob->id, "Weekly Cup", 3, 7);
    wait(1);
    EXPECT_THAT(allShown<BaseNotification>(), IsEmpty());

    bob->command("sLU", {{"id", ownId()}, {"like", 1}});
    wait(1);
    EXPECT_TRUE(sees("Bob Liked You"));
    tap("Send Like");
    EXPECT_EQ(sent("sLU").back()["id"].integer(), bob->id);
    EXPECT_THAT(allShown<BaseNotification>(), IsEmpty());

    // Two notices of different kinds have to stand as banners at the same time, without opening a
    // popup.
    bob->command("sAB", {{"id", ownId()}});
    push("sADM", "", "", "mPJW", "", "", "7|Cy|1000|STAN");
    wait(1);
    EXPECT_EQ(allShown<BaseNotification>().size(), 2);
    EXPECT_EQ(PopupManager::Instance().numChildren(), 0);
}

TEST_F(TableCompany, AnAchievementCanBeSharedAgainAfterCancelling) {
    auto& network = *as<SandboxSocialNetwork>(&socialNetwork());
    UserData::Instance().setFacebookShare(true);
    push("rAU", 12, "Marathon", 50);
    wait(1);

    // A cancelled share keeps the banner and its button. Only the second try closes it, and the
    // single shared link shows that the first one shared nothing.
    network.setAnswer(SandboxSocialNetwork::Answer::CANCEL);
    tap("Share");
    wait(0.5);
    EXPECT_TRUE(sees("MARATHON ACHIEVEMENT UNLOCKED"));

    network.setAnswer(SandboxSocialNetwork::Answer::AGREE);
    tap("Share");
    wait(0.5);
    EXPECT_THAT(allShown<BaseNotification>(), IsEmpty());
    EXPECT_EQ(network.sharedLinks().size(), 1);
}

TEST_F(TableCompany, TheNewestInvitationWaitsUntilTheTableCanBeLeft) {
    push("uFI", "Cy", 1, "Camden", local.table("Camden").id(), 2);
    wait(4.5);
    push("uFI", "Cy", 1, "Soho", local.table("Soho").id(), 2);
    wait(1.5);

    // Left unanswered, the request to join cannot take Ann away from the table. The first Accept
    // comes during a showdown and sends nothing, and the invitation has to remain for the second
    // one after the win.
    ignoredCommands.insert("rJU");
    push("shw", "");
    tap("Accept");
    EXPECT_THAT(sent("rJU"), IsEmpty());

    push("win", "0;-1:0:100:0", 100);
    wait(2.7);
    tap("Accept");
    EXPECT_EQ(sent("rJU").size(), 1);
}

TEST_F(TableCompany, AWinnerWhoHasLeftGetsAShareAtTheEmptySeat) {
    push("pots", "900", 0);
    // The pot of 900 is split into 450 each. User 999 is not at the table, so the log names the
    // seat instead, counted from 1: index 6 becomes Seat #7.
    push("win", fmt::format("0;999:6:450:1:0:0,1:a Pair::Pair;{}:0:450:1:0:0,1:a Pair::Pair", sfidOf(bob->id)), 900);
    wait(0.2);
    EXPECT_EQ(screen().count("$450"), 2);
    EXPECT_THAT(dealerLog(), HasSubstr("[Seat #7] won Main Pot($450) with a Pair\nBob won Main Pot($450)"));
}

TEST_F(TableCompany, SeatsPotsAndUsersThatDoNotExistArePassedOver) {
    const std::string dealerLines = dealerLog();
    const std::string playerLines = playerLog();
    // Each message is sent once with numbers above the valid range and once with numbers below it.
    // The win that follows adds an unknown pot, user, seat and cards as well as an entry that is
    // too short, and the forty colons make 41 empty fields.
    for (const char* name :
         {"sitOK", "rPS", "rPST", "rTC", "rRB", "rLV", "rTS", "rGP", "dealer", "pck", "flp", "uFI"}) {
        push(name, 99, 99, 99, 99, 99);
        push(name, -7, -7, -7, -7, -7);
    }
    push("win", "41;999:99:5:1:0:9,-4:x::x;short", 5);
    push("rTSP", std::string(40, ':'));
    // Leaves time for delayed effects before the logs are compared with their earlier state.
    wait(3);

    EXPECT_EQ(dealerLog(), dealerLines);
    EXPECT_EQ(playerLog(), playerLines);
    EXPECT_EQ(boxOf("Ann").seatIndex(), 4);
}

} // namespace
} // namespace fennimar

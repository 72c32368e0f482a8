/*
 * Plays inbox sessions against a local server, from filling in money tags to accepting, returning,
 * deleting and sharing messages. Some tests let that server supply the messages, others push their
 * own records. What is checked is the text on screen, the commands sent and the server's own
 * state.
 */
#include "rewards/jackpots/Popup_JackpotWin.h"
#include "session/UserData.h"
#include "social/inbox/MessageData.h"
#include "style/Resource.h"
#include "tests/social/SocialTest.h"

namespace fennimar {
namespace {

using testing::HasSubstr;

constexpr const char* DETAIL = "message-detail.php";

class Inbox : public SocialTest {
protected:
    void open() { tapAndWait(Resource::GFX_HEADER_BAR_MESSAGES); }

    void openWith(const std::string& records) {
        // This must come before opening, which asks for the list; otherwise the server's reply
        // would compete with the pushed records.
        ignoredCommands.insert("gML");
        open();
        push("rML", records);
    }
};

TEST_F(Inbox, OnlyMoneyTagsThatAreClosedOnTheirLineAreFilledIn) {
    // A tag is replaced when it is Money and closes on the same line, and an empty one counts as
    // 0. Another name or a line break inside leaves the text as it was.
    const std::pair<std::string, std::string> cases[] = {
        {"Win {{#Money}}2500000{{/Money}} or {{#Money}}1000{{/Money}}!", "Win 2.5 M or 1 K!"},
        {"{{#Money}}{{/Money}}", "0"},
        {"{{#Bold}}5000{{/Bold}}", "{{#Bold}}5000{{/Bold}}"},
        {"{{#Open}} {{#Money}}5000{{/Money}}", "{{#Open}} 5 K"},
        {"{{#Money}}5000\n{{/Money}}", "{{#Money}}5000\n{{/Money}}"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(parseAdminMessage(text), shown);
}

TEST_F(Inbox, SortsTheMessagesIntoTabsAndOffersWhatEachTypeAllows) {
    enterLobby();
    // Records are split by colons and fields by semicolons, the first two being id and type. Types
    // 0 and 3 land under Requests and 2 under Prizes; the unknown 9 is in neither count.
    openWith("1;0;;0;500;7;Bob:2;3;;;0;8;Cat::3;2;m;;5000000000;0;:4;9;Unknown;;0;0;");
    EXPECT_TRUE(sees("No Messages"));
    EXPECT_FALSE(isEnabled("Delete All"));

    tapAndWait("Requests (2)");
    tapAndWait("Chip Gift");
    EXPECT_TRUE(sees("Bob sent you a gift. Send a gift back?"));
    EXPECT_FALSE(isEnabled("Accept & Send"));
    tapAndWait("Chip Gift");
    EXPECT_FALSE(sees("Accept"));
    tapAndWait("Buddy Request");
    tapAndWait("Block");
    EXPECT_EQ(sent("sMD").at(0), Json::object({{"id", 2}, {"blocked", true}}));

    tapAndWait("Prizes (1)");
    tapAndWait("Tournament Win");
    EXPECT_TRUE(sees("You're a VIP TOURNAMENT WINNER! $5,000,000,000."));
}

TEST_F(Inbox, ABuddyRequestAndAGiftAreAccepted) {
    const auto own = enterLobby();
    server::ScriptedPlayer& bob = person("Bob");
    local.context().messages.post({.recipient = own, .type = server::MessageType::FRIEND_REQUEST, .sender = bob.id});
    open();
    // The posted request joins two messages that were already there, so 1 is left after two are
    // accepted.
    tapAndWait("Requests (3)");
    tapAndWait("Bob");
    tapAndWait("Accept");
    EXPECT_TRUE(sees("New buddy: Bob"));
    EXPECT_TRUE(local.context().relations.areBuddies(own, bob.id));
    tapAndWait("OK");

    const double before = UserData::Instance().chipCount();
    tapAndWait("Chip Gift");
    tapAndWait("Accept");
    EXPECT_TRUE(sees("You received $1 K"));
    EXPECT_EQ(UserData::Instance().chipCount(), before + 1000);
    tapAndWait("OK");
    EXPECT_TRUE(sees("Requests (1)"));
}

TEST_F(Inbox, AGiftIsReturnedToItsSender) {
    enterLobbyAsMember();
    server::ScriptedPlayer bob(local, server::ScriptedPlayer::member(local, "the secret of Bob"));
    local.context().relations.makeBuddies(ownId(), bob.id);
    bob.command("sCG", {{"target_dbid", ownId()}, {"request_id", "1"}});
    open();
    tapAndWait("Requests (3)");
    tapAndWait(bob.account().name);
    tapAndWait("Accept & Send");
    // Two dialogs follow one another: first the result of the return gift, then the chips
    // received.
    EXPECT_TRUE(sees("was sent successfully!"));
    tapAndWait("OK");
    EXPECT_TRUE(sees("You received"));
    EXPECT_EQ(local.context().messages.of(bob.id).front().sender, ownId());
}

TEST_F(Inbox, AGiftFromABuddyWhoHadOneTodayIsAcceptedAndTheWaitIsExplained) {
    constexpr double DAY = 24 * 60 * 60;
    enterLobbyAsMember();
    server::ScriptedPlayer bob(local, server::ScriptedPlayer::member(local, "the secret of Bob"));
    local.context().relations.makeBuddies(ownId(), bob.id);
    const auto giveToAnn = [&] { bob.command("sCG", {{"target_dbid", ownId()}, {"request_id", "1"}}); };
    giveToAnn();
    // The pause puts Ann's return gift at least 60 seconds after Bob's. After a jump of a day less
    // 30 seconds his 24 hours are over, while hers have almost 30 seconds still to run, which the
    // taps below must not use up.
    wait(60);
    open();
    tapAndWait("Requests (3)");
    tapAndWait(bob.account().name);
    tapAndWait("Accept & Send");
    tapAndWait("OK");
    tapAndWait("OK");
    tapAndWait(Resource::GFX_COMMON_CROSS);

    // The next day Bob's gift comes a little earlier than Ann's went the day before.
    local.advance(DAY - 30);
    wait(1);
    // A jackpot popup opened by now would lie over the inbox button and catch the tap.
    PopupManager::Instance().popType<Popup_JackpotWin>();
    giveToAnn();
    open();
    tapAndWait("Requests (3)");
    tapAndWait(bob.account().name);
    const double before = UserData::Instance().chipCount();
    tapAndWait("Accept & Send");
    EXPECT_TRUE(sees("You must wait 24 hours before sending another chip gift."));
    tapAndWait("OK");
    EXPECT_TRUE(sees("You received"));
    EXPECT_GT(UserData::Instance().chipCount(), before);
    const auto fromAnn = [&](const server::Message& message) { return message.sender == ownId(); };
    // This is still the one gift from the day before, so the refused one was not delivered.
    EXPECT_EQ(std::ranges::count_if(local.context().messages.of(bob.id), fromAnn), 1);
}

TEST_F(Inbox, DeletingAsksFirstAndSparesAMessageThatHasClosedMeanwhile) {
    enterLobby();
    open();
    tapAndWait("Prizes (3)");
    tapAndWait("Hall Of Fame");
    tapAndWait("Delete");
    // The message goes away while the question is open, so Yes has nothing left to delete.
    push("rMD");
    wait(0.5);
    tapAndWait("Yes");
    EXPECT_TRUE(sent("sMD").empty());

    tapAndWait("Delete All");
    tapAndWait("No");
    tapAndWait("Delete All");
    tapAndWait("Yes");
    // Finding exactly one command also proves that No sent nothing.
    EXPECT_EQ(sent("sMDA"), std::vector{Json::object({{"type", "2:4:5"}})});
    EXPECT_TRUE(sees("No Messages"));
}

TEST_F(Inbox, ABodyIsFetchedAndNeverShownOrSharedForAnotherMessage) {
    enterLobbyAsMember();
    UserData::Instance().setFacebookShare(true);
    open();
    tapAndWait("Free chips every day");
    EXPECT_TRUE(sees("worth 10 K chips a day"));

    // Holding the reply leaves time to move from Alpha to Beta before either body arrives.
    site.hold(DETAIL);
    push("rML", "1;255;Alpha;;0;0;:2;255;Beta;;0;0;");
    tapAndWait("Alpha");
    tapAndWait("Beta");
    tapAndWait("Share");
    EXPECT_THAT(network().sharedLinks().at(0).contentUrl, HasSubstr("Beta"));
    EXPECT_FALSE(isEnabled("Shared"));

    site.release(DETAIL, {200, "success=1&message=Body%0D%0Aof+two"});
    wait(0.5);
    EXPECT_EQ(site.lastForm(DETAIL).text("msg_id"), "2");
    EXPECT_TRUE(sees("Body of two"));

    tapAndWait("Alpha");
    // Having shared Beta must not mark Alpha as shared; Alpha's failed fetch then takes Share
    // away.
    EXPECT_TRUE(isEnabled("Share"));
    site.release(DETAIL, {200, "success=0"});
    wait(0.5);
    EXPECT_FALSE(sees("Share"));
    EXPECT_FALSE(sees("Body of two"));
}

} // namespace
} // namespace fennimar

/*
 * Players ask for buddies, block, like, write and send gifts, and the tests look at both ends of
 * each exchange: the reply to the one who acts and the push to the other. Message ids are taken
 * from an inbox or a push and then used to accept, decline or open that message, also by someone
 * it is not meant for. Chip balances show that a prize or gift is paid once, and house players
 * answer after time has been advanced.
 */
#include "tests/server/support/ServerTest.h"

namespace fennimar::server {
namespace {

using namespace testing;
using SocialTest = ServerTest;

// Reads the last status pushed to the player and asks for nothing, so a push must have arrived
// before. Here 2 follows a request sent, 1 an accepted one and 0 a parting.
std::string statusSeenBy(const ScriptedPlayer& player) {
    return Json::read(player.last("rFS").text(3))["friendStatus"].text();
}

std::vector<Fields> inboxOf(ScriptedPlayer& player) {
    return player.ask("gML", {}, "rML").records(2, ':', ';');
}

TEST_F(SocialTest, ANewPlayerFindsSomethingInEveryList) {
    EXPECT_EQ(ann.ask("gMC", {}, "rMC").integer(2), 7);
    std::set<int> types;
    for (const Fields& message : inboxOf(ann)) {
        EXPECT_EQ(message.size(), 7);
        types.insert(message.integer(1));
    }
    EXPECT_THAT(types, ElementsAre(0, 1, 2, 3, 4, 5, 255));
    // Fetching the inbox also brings a new count, which falls from 7 to 0 because the messages now
    // count as seen.
    EXPECT_EQ(ann.last("rMC").integer(2), 0);

    EXPECT_EQ(ann.ask("gFSL", {{"startVal", 0}, {"endVal", 50}}, "rFSLR").list(3, '|').size(), 7);
    EXPECT_THAT(ann.ask("gFL", {{"type", 3}}, "rFLO").records(3, ';', '|'), AllOf(SizeIs(7), Each(SizeIs(15))));
    for (const int group : {0, 1, 2, 4}) {
        const auto rows = ann.ask("gFL", {{"type", group}, {"filter", 2}}, "rFL").records(3, ';', '|');
        EXPECT_THAT(rows, AllOf(SizeIs(Ge(8)), Each(SizeIs(16)))) << group;
        // Rows must come in falling order of column 12; equal neighbours are allowed.
        EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), [](const Fields& row) { return row.integer(12); }));
    }
    local.context().accounts.credit(ann.id, 1e9);
    EXPECT_EQ(ann.ask("gFL", {{"type", 0}, {"filter", 1}}, "rFL").list(2, '|').integer(8), 1);
}

TEST_F(SocialTest, ABuddyRequestIsSentOnceAcceptedByItsRecipientAndUndone) {
    // Bob must see the name from Ann's account and not the one sent along, and the repeated
    // request must not reach him a second time.
    ann.command("sAB", {{"id", field(bob.id)}, {"sending_name", "Somebody else"}});
    ann.command("sAB", {{"id", field(bob.id)}});
    EXPECT_EQ(statusSeenBy(ann), "2");
    ASSERT_THAT(bob.replies("sADM"), SizeIs(1));
    const Fields request = bob.last("sADM").list(7, '|');
    EXPECT_EQ(request.text(1), "Ann");

    // Ann holds a valid message id but is not its recipient, so her own attempt accepts nothing
    // and leaves the request open for Bob.
    EXPECT_EQ(ann.ask("sMA", {{"id", request.text(0)}}, "rMA").text(2), "none");
    EXPECT_EQ(bob.ask("sMA", {{"id", request.text(0)}}, "rMA").text(4), "Ann");
    EXPECT_EQ(ann.last("sADM").text(4), "mUABR");
    EXPECT_EQ(statusSeenBy(ann), "1");

    EXPECT_EQ(bob.ask("sRB", {{"id", ann.id}}, "rBROK").integer(2), ann.id);
    EXPECT_EQ(statusSeenBy(ann), "0");
    EXPECT_EQ(bob.ask("sRB", {{"id", ann.id}}, "rBRKO").name(), "rBRKO");
}

TEST_F(SocialTest, ABlockedPlayerCanNeitherAskAgainNorBeNoticed) {
    ann.command("sAB", {{"id", bob.id}});
    // Declining with the blocked flag does two things: Ann hears that she was declined, and Bob's
    // block on her is set.
    bob.command("sMD", {{"id", bob.last("sADM").list(7, '|').text(0)}, {"blocked", true}});
    EXPECT_EQ(ann.last("sADM").text(4), "mUDBR");
    EXPECT_THAT(payload(bob.last("rCBS")), ElementsAre(field(ann.id), "Ann", "0", "1"));
    bob.command("sCBS", {{"blocked_dbid", ann.id}, {"setting", "2"}, {"value", "1"}});
    // Setting 2, switched on just above, is the third flag in the list, counted from 0; the first
    // was already set by the block.
    EXPECT_EQ(Json::read(bob.ask("gBD", {}, "rBD").text(2))["responseData"].at(0)["muteData"].text(), "1|0|1|0");

    // Clears what Bob has received so far, so that the empty list below speaks only of Ann's new
    // request and like.
    bob.forget();
    ann.command("sAB", {{"id", bob.id}});
    ann.command("sLU", {{"id", bob.id}, {"like", true}});
    EXPECT_THAT(bob.messages("reply"), IsEmpty());
}

TEST_F(SocialTest, AHousePlayerAcceptsARequestAndReturnsALike) {
    const AccountId house = local.table("Piccadilly").users().back()->account();
    // A new player starts with buddies, and this house player may be among them; parting the two
    // first makes the request a real one.
    local.context().relations.partBuddies(ann.id, house);
    ann.command("sAB", {{"id", house}});
    EXPECT_TRUE(ann.ask("sLU", {{"id", house}, {"like", 1}}, "rLU").flag(3));
    local.advance(10);
    EXPECT_EQ(statusSeenBy(ann), "1");
    EXPECT_EQ(ann.last("uUL").text(4), "true");
}

TEST_F(SocialTest, MessagesAreReadAcceptedAndDeletedByTheirRecipientAlone) {
    const auto inbox = inboxOf(ann);
    const auto open = [&](const ScriptedPlayer& reader, const std::string& token) {
        // The message is picked from Ann's inbox by its type, 1, whoever the reader is. Ann's id
        // with Bob's token fails, and so does Bob with his own token, since the message is not
        // his.
        const Form form{{"id", field(reader.id)}, {"access_token", token}, {"msg_id", recordOf(inbox, 1, 1).text(0)}};
        return Form::decode(local.post("message-detail.php", form).body);
    };
    EXPECT_THAT(open(ann, ann.token).text("message"), HasSubstr("{{#Money}}50000{{/Money}}"));
    EXPECT_EQ(open(ann, bob.token).text("success"), "0");
    EXPECT_EQ(open(bob, bob.token).text("success"), "0");

    const Json::Members prize{{"id", recordOf(inbox, 2, 1).integer(0)}};
    bob.command("sMA", prize);
    EXPECT_THAT(payload(ann.ask("sMA", prize, "rMA")), ElementsAre("win", "2500", ""));
    ann.command("sMA", prize);
    // Bob's attempt and Ann's second one must pay nothing: two accounts of 50,000 and one prize of
    // 2,500 make 102,500.
    EXPECT_EQ(ann.account().chips + bob.account().chips, 102'500);

    // Types are joined by colons. Of the seven messages, one of each type, four remain with Ann,
    // while Bob's inbox is untouched.
    ann.command("sMDA", {{"type", "2:4:5"}});
    EXPECT_THAT(inboxOf(ann), SizeIs(4));
    EXPECT_THAT(inboxOf(bob), SizeIs(7));
}

TEST_F(SocialTest, MembersSendEachBuddyOneChipGiftADay) {
    ScriptedPlayer mia(local, ScriptedPlayer::member(local, "mia's"));
    ScriptedPlayer max(local, ScriptedPlayer::member(local, "max's"));
    const Json::Members toMax{{"target_dbid", field(max.id)}};
    // Asking beforehand gives 0 for someone who is no buddy, 1 when a gift may be sent and 2 when
    // today's has gone. Sending gives 0, 1 and -1 for the same three cases.
    EXPECT_EQ(mia.ask("cCG", toMax, "cCG").integer(3), 0);
    EXPECT_EQ(mia.ask("sCG", toMax, "rCG").integer(3), 0);

    makeBuddies(mia, max);
    EXPECT_EQ(mia.ask("sCG", toMax, "rCG").integer(3), 1);
    EXPECT_EQ(mia.ask("cCG", toMax, "cCG").integer(3), 2);
    EXPECT_EQ(mia.ask("sCG", toMax, "rCG").integer(3), -1);
    const Fields gift = recordOf(inboxOf(max), mia.id, 5);
    EXPECT_EQ(gift.text(3), "1") << "He may send one back.";
    EXPECT_EQ(max.ask("sMA", {{"id", gift.text(0)}}, "rMA").text(2), "gift");
    EXPECT_EQ(max.account().chips, 50'000 + gift.number(4));

    local.advance(DAY);
    EXPECT_EQ(mia.ask("cCG", toMax, "cCG").integer(3), 1);
}

} // namespace
} // namespace fennimar::server

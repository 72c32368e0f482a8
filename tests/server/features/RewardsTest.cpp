/*
 * Each reward is claimed more often than it may be paid, or with a figure of the client's own, and
 * the account's chips then show what the server really paid. Game commands cover the daily and
 * mobile bonus, the lotto, the jackpot and the sharing of cards, while codes, shared cards and
 * receipts are redeemed by posting forms. A new account holds 50,000 chips, which the sums start
 * from. Waiting is done by advancing the local server's time.
 */
#include "server/features/rewards/BonusCards.h"
#include "tests/server/support/ServerTest.h"

namespace fennimar::server {
namespace {

using namespace testing;
using RewardsTest = ServerTest;

TEST_F(RewardsTest, TheDailyBonusIsPaidOnceAtTheServersFigureAndGrowsWithTheDaysInARow) {
    const Reply offer = ann.ask("gDC", {}, "rDC");
    EXPECT_EQ(ann.ask("gDC", {}, "rDC").all(), offer.all()) << "Asking again draws no other card.";
    // The value sent is the client's claim and must be ignored; the second command must add
    // nothing, so the balance grows by the offer just once.
    ann.command("aBC", {{"value", 1e9}});
    ann.command("aBC", {{"value", 1e9}});
    EXPECT_EQ(ann.account().chips, 50'000 + offer.number(5));
    EXPECT_THAT(ann.replies("rPU"), Contains(Property(&Reply::all, Contains("bonus_cards:1|" + offer.text(8)))));
    EXPECT_EQ(ann.ask("gDC", {}, "rDC").size(), 0);

    std::vector<std::string> days;
    // The bonus is 6,000 plus 1,000 for each day in a row, counted up to 4: 7,000 after one day,
    // 10,000 after four and still after five. The gap of two days breaks the row and brings it
    // back to 6,000. The claim above gave one card and the first four days here give four more, so
    // from then on the offer has no card.
    for (const int gap : {1, 1, 1, 1, 1, 2}) {
        local.advance(gap * DAY);
        const Reply next = ann.ask("gDC", {}, "rDC");
        ann.command("aBC");
        days.push_back(record(' ', next.text(7), next.text(5), next.text(8).empty() ? "full" : "card"));
    }
    EXPECT_THAT(
        days, ElementsAre("1 7000 card", "2 8000 card", "3 9000 card", "4 10000 card", "4 10000 full", "0 6000 full"));
}

TEST_F(RewardsTest, TheMobileBonusComesOnceAndOnlyToAPhone) {
    EXPECT_EQ(ann.ask("cMB", {}, "mBI").size(), 0);
    // Ann's first request got an empty reply; a session started from a phone is what makes the
    // next one pay.
    local.startSession({{"id", field(ann.id)}, {"token", ann.token}, {"platform", "android"}});
    ann.command("cMB");
    ann.command("cMB");
    EXPECT_THAT(ann.replies("mBI"), SizeIs(1));
    EXPECT_EQ(ann.account().chips, 50'000 + ann.last("mBI").number(2));
}

TEST_F(RewardsTest, TheLottoPaysAtATableOnceItsCountdownHasEnded) {
    ann.join(local.table("Camden"));
    // Of Ann's three attempts exactly one may win: this one comes before the countdown has ended
    // and the last one after the win. Bob tries at the right time but sits at no table. The amount
    // in aLW is again only the client's word.
    ann.command("sCL");
    local.advance(ann.ask("gLC", {}, "rLC").number(2));
    bob.command("sCL");
    ann.command("sCL");
    ann.command("aLW", {{"amount", 1e9}});
    ann.command("sCL");
    EXPECT_THAT(bob.replies("rLW"), IsEmpty());
    ASSERT_THAT(ann.replies("rLW"), SizeIs(1));
    EXPECT_EQ(ann.account().chips, 50'000 + ann.last("rLW").number(2));
}

TEST_F(RewardsTest, TheJackpotPaysWhatItsTickerReachedAndStartsAgain) {
    const Reply ticker = ann.ask("gPJT", {{"countdownID", 1}}, "rPJT");
    // Any account may win, and the winner is known only afterwards, so every balance is noted
    // beforehand.
    std::map<AccountId, double> before;
    for (const Account& account : local.context().accounts.all()) before[account.id] = account.chips;
    // Field 2 is the time at which the jackpot falls and field 3 the present, so their difference
    // brings the server exactly to the draw.
    local.advance(ticker.number(2) - ticker.number(3));

    const Fields win = bob.last("sADM").list(7, '|');
    // The pot grows at the rate in field 4 from its start in field 5. Running from 0 to 100 at a
    // rate of 3, it would pay 300. The next one starts where this one ended, which the last check
    // relies on.
    EXPECT_EQ(win.number(2), (ticker.number(2) - ticker.number(5)) * ticker.number(4));
    EXPECT_EQ(local.context().accounts.chips(win.integer(0)), before.at(win.integer(0)) + win.number(2));
    EXPECT_EQ(ann.ask("gPJT", {}, "rPJT").number(5), ticker.number(2));
}

TEST_F(RewardsTest, ALuckyCodeWorksOnceForAPlayerWithAWebSession) {
    const auto redeem = [&](const ScriptedPlayer& player, const char* code) {
        const Form form{{"user_id", field(player.id)}, {"luckycode", code}, {"ulid", player.session}};
        return Json::read(local.post("mobile/luckycode.php", form).body);
    };
    EXPECT_EQ(redeem(ann, "welcome")["luckycode_response"]["boost_chips"].text(), "25000");
    // The same code in capitals counts as used, so case makes no second code of it. Only the first
    // 25,000 reaches the account.
    EXPECT_TRUE(redeem(ann, "WELCOME")["luckycode_response"]["already_used"].flag());
    EXPECT_FALSE(redeem(ann, "OPENINGNIGHT")["luckycode_response"]["active"].flag());
    EXPECT_FALSE(redeem(ann, "GUESS")["luckycode_response"]["exists"].flag());
    EXPECT_EQ(ann.account().chips, 75'000);

    // The web session outlives the game connection, so that a player who lost it can still be served.
    bob.disconnect();
    EXPECT_EQ(redeem(bob, "WELCOME")["luckycode_response"]["boost_chips"].text(), "25000");
}

TEST_F(RewardsTest, ASharedBonusCardIsClaimedOnceAndCompletesAPrize) {
    giveBonusCard(local.context(), ann.id, "As");
    // Ann's card was given first and has the number 1, the one that both now try to share.
    giveBonusCard(local.context(), bob.id, "Ah");
    EXPECT_EQ(bob.ask("gBCS", {{"cardDBID", "1"}}, "rBCS").size(), 0) << "That card is Ann's.";
    // The face sent along is wrong on purpose: the server answers with the card it has on record.
    // Sharing also takes the card out of Ann's own set, as the push after it shows.
    const Reply shared = ann.ask("gBCS", {{"cardDBID", "1"}, {"cardFace", "Kd"}}, "rBCS");
    EXPECT_EQ(shared.text(3), "As");
    EXPECT_EQ(ann.last("rPU").text(2), "bonus_cards:");

    const auto claim = [&](const ScriptedPlayer& player) {
        const Form form{{"user_id", field(player.id)}, {"bonuscard", shared.text(2)}, {"ulid", player.session}};
        return Json::read(local.post("mobile/bonuscard.php", form).body)["bonuscard_response"];
    };
    // Bob's own Ah is no prize by itself; with the claimed As he has one complete. Cashing it in
    // twice must pay 5,000 once.
    EXPECT_EQ(bob.ask("gBCP", {}, "rBCP").integer(3), 0);
    EXPECT_EQ(claim(bob)["sharerFirstName"].text(), "Ann");
    EXPECT_TRUE(claim(ann)["alreadyClaimed"].flag());
    EXPECT_EQ(bob.ask("gBCP", {}, "rBCP").integer(3), 1);

    bob.command("sBCCP");
    bob.command("sBCCP");
    EXPECT_EQ(bob.last("sADM").text(7), record('|', bob.id, 5000));
    EXPECT_EQ(bob.account().chips, 55'000);
}

TEST_F(RewardsTest, AReceiptIsCreditedOnceToOneBuyer) {
    const std::string product = "chips_2m.999";
    const auto validate = [&](const ScriptedPlayer& buyer, const std::string& bought, const char* salt = "") {
        const std::string receipt = Json::object({{"productId", bought}, {"orderId", "A1"}}).dump();
        // The hash binds platform, receipt, buyer and product together, and a salt that is not
        // empty spoils it. The item in the form stays the same while the receipt may name another
        // product, so the second refusal below has a good hash and fails on that mismatch.
        const std::string hash = local.sign("play" + receipt + field(buyer.id) + product + salt);
        const Form form{
            {"user", field(buyer.id)}, {"platform", "play"}, {"item", product}, {"receipt", receipt}, {"hash", hash}};
        return Json::read(local.post("mobile/validate_receipt.php", form).body);
    };
    EXPECT_FALSE(validate(ann, product, "wrong")["success"].flag());
    EXPECT_FALSE(validate(ann, "chips_100k.99")["success"].flag());
    const Json accepted = validate(ann, product);
    EXPECT_EQ(Json::read(accepted["receipt"].text())["receipt"]["orderId"].text(), "A1");
    // A repeated request gets the same answer, so a client that missed the first can ask again,
    // yet the 2,400,000 chips are added once. Bob's attempt carries the same order number and is
    // refused.
    EXPECT_EQ(validate(ann, product), accepted);
    EXPECT_FALSE(validate(bob, product)["success"].flag());
    EXPECT_EQ(ann.account().chips, 2'450'000);
    EXPECT_EQ(ann.account().bullion, 20);
}

} // namespace
} // namespace fennimar::server

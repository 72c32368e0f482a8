/*
 * Follows hands at a private table from the blinds to the payout and checks the exact messages,
 * pots and balances. Ann and Bob sit down in the fixture's constructor; a test then stacks the
 * deck, waits for a turn and answers the open requests. Answers take effect inside the call that
 * sends them, whereas new hands and time-outs need the scheduler to move. The last two tests use
 * the plain fixture, one to restart a server on the same database and one to send random commands,
 * and check that no chips are lost.
 */
#include <filesystem>

#include "tests/server/tables/TableFixture.h"

namespace fennimar::server {
namespace {

using namespace testing;

/// Ann has seat 0 and, in the first hand, the button.
struct TwoAtTable : TableFixture {
    // Sitting down in this order gives Ann seat 0 and Bob seat 1, which the expected messages rely
    // on.
    TwoAtTable() {
        ann.sit(room, 500);
        bob.sit(room, 500);
    }

    static std::string idOf(const TablePlayer& player) { return field(player.user().id()); }

    Room& room = privateTable(context);
    // This reference stays valid when a test adds more people, because a deque does not move its
    // elements when it grows at the end.
    TablePlayer& ann = person("Ann");
    TablePlayer& bob = person("Bob");
};

TEST_F(TwoAtTable, AHandIsToldInTheOrderThatTheClientNeeds) {
    EXPECT_THAT(ann.transcript, ElementsAre("rTSP", "rTC", "uTK", "rWLU", "rCRD", "rBI", "sitOK", "V uSx_0 cash pc spc",
                                            "rPS", "V uSx_1 cash pc spc", "rPS"));
    stackDeck(room, {.people = {"As Kd", "Ah Qd"}, .board = "Ac 7d 2h 9s 4c"});
    ann.forget();
    awaitTurn(ann);
    EXPECT_THAT(ann.transcript, ElementsAre("V turnProgress uSx_0 uSx_1", "start", "dealer", "rTS", "rTS",
                                            "V uSx_0 uSx_1 cash", "pck", "rHR", "rACV", "V turnAt", "rACV", "rDB"));
    // The small blind of 5 leaves Ann 495 of her 500, and 5 more match Bob's 10.
    EXPECT_THAT(ann.last("rDB"), StartsWith("5 10 490 495 "));
    EXPECT_THAT(ann.heard("pck"), ElementsAre("As;Kd"));

    ann.call();
    ann.forget();
    bob.call();
    awaitTurn(bob);
    EXPECT_THAT(ann.transcript,
                ElementsAre("rTS", "V turnAt", "pots", "V uSx_0 uSx_1", "flp", "rHR", "rACV", "V turnAt", "rACV"));
    EXPECT_EQ(ann.last("pots"), "20 1");
    EXPECT_THAT(ann.last("rHR"), MatchesRegex("9[0-9] Pair"));

    playHand(room);
    const auto showdown = std::ranges::find(ann.transcript, "shw");
    ASSERT_GT(ann.transcript.end() - showdown, 3);
    EXPECT_THAT(std::vector(showdown, showdown + 3), ElementsAre("shw", "V turnProgress cash", "win"));
    EXPECT_THAT(ann.transcript, Contains("xp"));
    EXPECT_THAT(ann.transcript.back(), StartsWith("V turnProgress"));
    EXPECT_EQ(ann.last("shw"), idOf(bob) + ":1:Ah,Qd;" + idOf(ann) + ":0:As,Kd");
    // Indexes 0 and 1 are Ann's own cards and the board starts at 2, so 0,1,2,3,5 stand for As Kd
    // Ac 7d 9s. Her King beats Bob's Queen beside the pair of aces.
    EXPECT_EQ(ann.last("win"), "0;" + idOf(ann) + ":0:20:1:0:0,1,2,3,5:a pair of Aces:King:Pair 20");
    EXPECT_EQ(ann.stack(), 510);
}

TEST_F(TwoAtTable, SidePotsAndSplitPotsAreAwardedOneByOne) {
    TablePlayer& cat = person("Cat");
    cat.sit(room, 100);
    stackDeck(room, {.people = {"Ks Kd", "Kh Kc", "As Ad"}, .board = "2c 7d 9h 3s Jc"});
    playHand(room, &TablePlayer::goAllIn);

    // 100 from each of the three makes 300, and the further 400 from both Ann and Bob make the
    // side pot of 800. Cat's aces win the first, and the two pairs of kings share the second.
    EXPECT_EQ(cat.last("pots"), "300:800 1");
    EXPECT_THAT(cat.heard("win"),
                ElementsAre(MatchesRegex("0;" + idOf(cat) + ":2:300:[^;]* 300"),
                            MatchesRegex("1;" + idOf(bob) + ":1:400:.*;" + idOf(ann) + ":0:400:.* 800")));
    cat.command("tST");
    EXPECT_EQ(cat.bank(), BANK + 200);
}

TEST_F(TwoAtTable, NobodyIsSentCardsThatWereNotShownDown) {
    stackDeck(room, {.people = {"As Kd", "Ah Qd"}});
    awaitTurn(ann);
    TablePlayer& spy = person("Spy");
    spy.join(room);
    playHand(room, &TablePlayer::fold);

    EXPECT_THAT(spy.transcript, AllOf(Not(Contains("pck")), Not(Contains("rHR")), Not(Contains("shw"))));
    EXPECT_THAT(ann.heard("pck"), ElementsAre("As;Kd"));
    // Ann's 5 and the 5 of Bob's blind that match it make the 10; no hand is described because
    // none was shown.
    EXPECT_EQ(ann.last("win"), "0;" + idOf(bob) + ":1:10:0:0:::: 10");
}

TEST_F(TwoAtTable, StaleOutOfTurnAndIllegalAnswersDisturbNobody) {
    const int id = awaitTurn(ann).request->integer(7);
    bob.forget();
    // These go through command, which leaves Ann's request open: Bob has the right number but not
    // the turn, and Ann's own number is out of date.
    bob.command("aF", {{"id", id}});
    ann.command("aF", {{"id", id - 1}});
    // With 5 to call and 495 left, 0 is too little, 9 lies between the call and the smallest
    // raise, and 496 is more than she has. Answering clears the request, so finding one afterwards
    // shows that the server asked anew.
    for (const Json& amount : {Json(0), Json(9), Json(-5), Json(496), Json("many"), Json()}) {
        ann.answer("aBR", {{"amount", amount}});
        ASSERT_TRUE(ann.request) << "asked again after " << amount.dump();
    }
    EXPECT_THAT(bob.transcript, IsEmpty());

    ann.bet(15);
    EXPECT_EQ(bob.last("rTS"), idOf(ann) + " RAISE 15");
}

TEST_F(TwoAtTable, AClientThatComesBackIsToldTheBoardThePotAndItsOpenRequest) {
    stackDeck(room, {.board = "Ac 7d 2h"});
    awaitTurn(ann).call();
    bob.call();
    awaitTurn(bob).bet(30);
    ann.forget();
    ann.command("sCR");
    EXPECT_THAT(ann.transcript,
                ElementsAre("dealer", "flp", "pots", "rTSP", "rTC", "uTK", "rWLU", "rACV", "rDB", "rCRD"));
    EXPECT_EQ(ann.last("flp"), "Ac;7d;2h");
    // Bob's 30 is not in the pot yet, because his round of betting is still open.
    EXPECT_EQ(ann.last("pots"), "20 0");
    EXPECT_EQ(ann.last("rTSP"), ":RAISE:::::::");
}

TEST_F(TwoAtTable, ATimeOutChecksIfItCanAndTheSecondInARowSitsThePlayerOut) {
    awaitTurn(ann).call();
    // This is Bob's first time-out; as the big blind he has nothing to call, so it becomes a
    // check.
    bob.answer("aFT");
    EXPECT_EQ(ann.last("rTS"), idOf(bob) + " CHECK 0");
    EXPECT_THAT(bob.heard("rSO"), IsEmpty());

    awaitTurn(ann).bet(10); // reached only by the server's own time-out of Bob
    EXPECT_EQ(bob.last("rSO"), "timeout 4");
    runUntil([&] { return ann.last("rTS") == idOf(bob) + " FOLD 0"; });
}

TEST_F(TwoAtTable, WhoeverLeavesForfeitsTheBetUnlessAllIn) {
    stackDeck(room, {.people = {"As Ad", "7h 2c"}, .board = "Ac Kd 9h 3s Jc"});
    awaitTurn(ann).goAllIn();
    ann.leave();
    EXPECT_EQ(ann.bank(), BANK - 500);
    bob.call();
    bob.leave();
    // The 1000 that Ann wins go to her bank although she has left the table: BANK - 500 + 1000.
    EXPECT_EQ(ann.bank(), BANK + 500);
    EXPECT_EQ(bob.bank(), BANK - 500);

    ann.sit(room, 500);
    bob.sit(room, 500);
    // The button has moved, so Bob has already posted 5 and this makes 100, which he loses by
    // leaving. With the 500 lost before, that is 600.
    awaitTurn(bob).bet(95);
    bob.leave();
    playHand(room);
    EXPECT_EQ(bob.bank(), BANK - 600);
    EXPECT_EQ(ann.stack(), 600);
}

TEST_F(TwoAtTable, TheBiggestWinOfTheDayWearsTheCrownUntilMidnight) {
    stackDeck(room, {.people = {"7h 2c", "As Ad"}, .board = "Ac Kd 9h 3s Jc"});
    playHand(room);
    // The button passes to Bob, who folds his small blind, so Ann wins 10 and stays behind the 20
    // that Bob won before.
    playHand(room, &TablePlayer::fold);
    EXPECT_EQ(room.variables().text("tableKing"), field(bob.account));
    EXPECT_EQ(ann.last("rTC"), "1");

    ann.command("gTKD");
    const Json ranking = Json::read(ann.last("rTKD"));
    EXPECT_EQ(ranking["topUsers"].text(), field(bob.account) + ",Bob,20|" + field(ann.account) + ",Ann,10");
    EXPECT_EQ(ranking["myself"].number(), 10);
    EXPECT_EQ(ranking["resetTime"].number(), NOON + 12 * HOUR);

    bob.leave();
    EXPECT_EQ(ann.last("rTC"), "-1");
    context.scheduler.advanceTo(NOON + 12 * HOUR);
    ann.command("gTKD");
    EXPECT_EQ(Json::read(ann.last("rTKD"))["topUsers"].text(), "");
}

TEST_F(TwoAtTable, GiftsArePaidFromTheBankAndVipGiftsAreForVips) {
    constexpr int ROSE = 25;
    constexpr int CROWN = 44;
    bob.command("sGP", {{"sfid", ann.user().id()}, {"gid", ROSE}});
    EXPECT_EQ(ann.user().variables().text("item_id"), "25|Rose|false|1|" + field(bob.account));
    EXPECT_EQ(ann.last("rGP"), idOf(bob) + " " + idOf(ann) + " Rose " + field(bob.account));
    bob.command("sGPR", {{"gid", ROSE}});
    EXPECT_THAT(bob.transcript, IsSupersetOf({"rTGB", "rTGRB"}));
    EXPECT_EQ(bob.bank(), BANK - 500 - 300);

    ann.command("sGPR", {{"gid", CROWN}});
    context.accounts.extendVip(ann.account, 1, 0);
    // VIP status lifts the first refusal, but one round costs 5000 and leaves 4500, so the second
    // is refused.
    for (int round = 0; round < 2; ++round) ann.command("sGPR", {{"gid", CROWN}});
    EXPECT_THAT(ann.heard("eER"), SizeIs(2));
    EXPECT_EQ(ann.bank(), BANK - 500 - 5000);
}

TEST_F(TableFixture, AServerKilledInMidHandHasEveryPlayersChipsWhenItStartsAgain) {
    const auto folder = std::filesystem::temp_directory_path() / ("fennimar-tables-" + field(std::random_device()()));
    std::filesystem::create_directory(folder);
    const ContextSettings settings{.database = folder / "accounts.db", .now = NOON, .seed = 1};
    std::map<AccountId, double> expected;
    {
        Context doomed(settings);
        Room& room = privateTable(doomed);
        TablePlayer ann(doomed, "Ann", BANK);
        TablePlayer bob(doomed, "Bob", BANK);
        ann.sit(room, 500);
        bob.sit(room, 500);
        // runUntil moves the fixture's own clock, so this separate world is advanced directly,
        // long enough for a hand to start.
        doomed.scheduler.advance(3);
        ann.fold();
        doomed.scheduler.advance(10);
        bob.bet(195);
        ann.goAllIn();
        // Ann's fold cost her 5, so the second hand began with 495 against 505. Its bets are to be
        // undone, because the context is destroyed while Bob still has to answer the all-in.
        expected[ann.account] = doomed.accounts.chips(ann.account) + 495;
        expected[bob.account] = doomed.accounts.chips(bob.account) + 505;
    }
    {
        const Context restarted(settings);
        for (const auto& [account, chips] : expected) EXPECT_EQ(restarted.accounts.chips(account), chips);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(TableFixture, PeopleWhoComeGoAndSendAnythingNeitherMakeNorLoseAChip) {
    constexpr double RICH = 1e8;
    Room& room = privateTable(context);
    for (int count = 0; count < 4; ++count) person("Monkey", RICH).join(room);
    Random random(5);
    const auto misbehave = [&](TablePlayer& player) {
        // Steps of a half from -50 to 1149.5 bring negative, fractional, too small and too large
        // amounts as well as valid ones.
        const double amount = random.below(2400) / 2.0 - 50;
        // The number is read before the player may leave below, so a command can refer to a
        // request that is gone.
        const Json::Members params{{"id", player.request ? player.request->integer(7) : 0},
                                   {"seat", 255},
                                   {"amount", amount},
                                   {"buyin", amount},
                                   {"refill", amount},
                                   {"rebuy", random.below(2)},
                                   {"topoff", random.below(2)}};
        // Repeated names are picked more often: sBI fills 4 of the 18 places.
        constexpr std::array COMMANDS{"aBR", "aBR", "aF",  "aFT", "sBI", "sBI",  "sBI", "sBI", "tSU",
                                      "sBC", "tST", "aSO", "aSI", "aSI", "sCRf", "sCR", "lWL", "nonsense"};
        if (random.chance(0.04)) {
            player.leave();
            player.join(room);
        }
        player.command(random.pick(COMMANDS), params);
    };

    int hands = 0;
    for (int step = 0; step < 6000; ++step) {
        if (random.chance(0.4)) misbehave(people[random.below(4)]);
        for (TablePlayer& player : people) {
            // Requests passed over here stay open for later steps, so time-outs and late answers
            // occur too.
            if (player.request && random.chance(0.7)) random.chance(0.3) ? player.goAllIn() : player.call();
            hands += std::exchange(player.handsDealt, 0);
            player.forget();
        }
        context.scheduler.advance(random.between(0, 2));
    }

    double total = 0;
    // Everybody leaves before a balance is read, because a departure can end a hand that still
    // pays somebody who left earlier.
    for (TablePlayer& player : people) player.leave();
    for (const TablePlayer& player : people) {
        total += player.bank();
        EXPECT_EQ(context.accounts.chipsOnTables(player.account), 0);
    }
    EXPECT_EQ(total, 4 * RICH);
    EXPECT_GT(hands, 500);
}

} // namespace
} // namespace fennimar::server

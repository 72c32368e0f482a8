/*
 * Plays cash games on a simulated clock and checks who gets a seat, what a buy-in costs and when a
 * player is stood up. House players fill the public tables, while a private table starts without
 * them, so a hand there needs a second person or an invited house player. Tests send commands
 * through the fixture, advance the scheduler and compare replies, stacks and bank balances with
 * exact amounts.
 */
#include "platform/core/Text.h"
#include "tests/server/tables/TableFixture.h"

namespace fennimar::server {
namespace {

using namespace testing;
using CashTables = TableFixture;

// The first hand is left with the ace-high board, and the second makes three aces, so an all-in
// showdown has one certain loser.
const StackedDeck FIRST_SEAT_LOSES{.people = {"7h 2c", "As Ad"}, .board = "Ac Kd 9h 3s Jc"};

TEST_F(CashTables, ALoneNewcomerIsDealtInWithinSecondsAtEveryTableWithAFreeSeat) {
    EXPECT_FALSE(context.scheduler.nextDue()) << "unwatched tables cost nothing";
    TablePlayer& ann = person("Ann", 1e9);
    for (int id = 1; Room* room = context.world.room(id); ++id) {
        const auto seated = room->toJson()["users"].integer();
        if (!room->isGame() || seated == room->seats()) continue;
        SCOPED_TRACE(room->name());
        EXPECT_GT(seated, 0);

        // Cards heard at the previous table would end the wait below at once.
        ann.forget();
        ann.sit(*room, toNumber(room->variables().text("buyin_max")));
        runUntil([&] { return !ann.heard("pck").empty(); }, 5);
        ann.leave();
        EXPECT_EQ(room->toJson()["users"].integer(), seated);
        EXPECT_EQ(room->variables().text("turnProgress"), "0");
    }
    context.scheduler.advance(MINUTE);
    EXPECT_FALSE(context.scheduler.nextDue());
    EXPECT_EQ(context.accounts.chipsOnTables(ann.account), 0);
}

TEST_F(CashTables, ABuyInMustBeWithinTheLimitsAndTheBank) {
    Room& room = privateTable(context);
    TablePlayer& ann = person("Ann", 600);
    // 19 is under the minimum of 20, 601 is within the table's limits but over Ann's 600 chips,
    // and 1001 is over the maximum of 1000.
    for (const double chips : {19.0, -100.0, 601.0, 1001.0}) ann.sit(room, chips);
    EXPECT_THAT(ann.heard("sitKO"), SizeIs(4));
    EXPECT_EQ(ann.last("rBI"), "0 600 20 1000 30");

    // The half chip is dropped, so 500 of the 600 reach the table; the second buy-in comes when
    // she is already seated and changes nothing.
    ann.sit(room, 500.5);
    ann.command("sBI", {{"buyin", 100}});
    EXPECT_EQ(ann.stack(), 500);
    EXPECT_EQ(ann.bank(), 100);
}

TEST_F(CashTables, AnOfferedSeatIsKeptUntilTheCashiersTimeRunsOut) {
    Room& room = publicTable("Stanley");
    TablePlayer& ann = person("Ann");
    TablePlayer& bob = person("Bob");
    ann.join(room);
    // Asking without buying in holds the seat against Bob, although he sends both commands.
    ann.command("tSU");
    bob.sit(room, 500);
    EXPECT_FALSE(bob.isSeated());
    EXPECT_EQ(bob.last("rWLU"), "0 0");

    context.scheduler.advance(30);
    EXPECT_THAT(ann.heard("rBIT"), SizeIs(1));
    EXPECT_EQ(bob.last("rWLU"), "-1 0");
}

TEST_F(CashTables, HousePlayersGiveWayToTheWaitingListAfterTheHand) {
    Room& room = publicTable("Piccadilly");
    for (const char* name : {"Ann", "Bob", "Cat"}) person(name).join(room);
    runUntil([&] { return room.variables().text("turnProgress") == "1"; });
    for (TablePlayer& player : people) player.command("sBI", {{"seat", 255}, {"buyin", 2000}});
    // The first number is the length of the list and the second the player's own place, so Ann's
    // leaving turns Cat's 3 3 into 2 2.
    EXPECT_EQ(people[2].last("rWLU"), "3 3");
    people[0].command("lWL");
    EXPECT_EQ(people[0].last("rWLU"), "2 0");
    EXPECT_EQ(people[2].last("rWLU"), "2 2");

    playHand(room);
    EXPECT_EQ(people[0].bank(), BANK);
    EXPECT_EQ(people[1].stack(), 2000);
    EXPECT_EQ(people[2].stack(), 2000);
    EXPECT_EQ(room.variables().text("pc"), "9");
}

TEST_F(CashTables, APlayerWithoutChipsStandsUpUnlessTheyChoseToBuyBackIn) {
    struct Case {
        const char* choice;
        double bank;
        const char* news;
        double stack;
    };
    // Ann loses her 200 each time and the rest of her bank decides: 250 leaves 50 to buy back in
    // with, but 210 leaves 10, under the minimum of 20, so she stands up.
    for (const auto& [choice, bank, news, stack] :
         {Case{"neither", BANK, "rSTOK", 0}, Case{"rebuy", BANK, "rRB", 200}, Case{"rebuy", 250, "rRB", 50},
          Case{"rebuy", 210, "rSTOK", 0}, Case{"topoff", BANK, "rTO", 1000}}) {
        SCOPED_TRACE(record(' ', choice, bank));
        Room& room = privateTable(context);
        TablePlayer& ann = person("Ann", bank);
        TablePlayer& bob = person("Bob");
        ann.sit(room, 200, {{choice, 1}});
        bob.sit(room, 500);
        stackDeck(room, FIRST_SEAT_LOSES);
        playHand(room, &TablePlayer::goAllIn);

        EXPECT_THAT(ann.transcript, Contains(news));
        EXPECT_EQ(ann.stack(), stack);
        ann.leave();
        EXPECT_EQ(ann.bank(), bank - 200);
    }
}

TEST_F(CashTables, ARefillWaitsForTheEndOfTheHand) {
    Room& room = privateTable(context);
    TablePlayer& ann = person("Ann");
    ann.sit(room, 100);
    // Alone at the table she has no hand to wait for, so the refill takes 200 from the bank at
    // once.
    ann.command("sCRf", {{"refill", 300}});
    EXPECT_EQ(ann.stack(), 300);
    ann.command("sCRfI");
    EXPECT_EQ(ann.last("rCRfI"), "9700");

    person("Bob").sit(room, 100);
    awaitTurn(ann).command("sCRf", {{"refill", 800}});
    // Her small blind of 5 is out and the refill is pending. After the hand it adds 505, which
    // makes 100 + 200 + 505 = 805 bought in all.
    EXPECT_EQ(ann.stack(), 295);
    playHand(room, &TablePlayer::fold);
    EXPECT_EQ(ann.stack(), 800);
    EXPECT_EQ(ann.bank(), BANK - 805);
}

TEST_F(CashTables, SittingOutKeepsTheSeatForFourHands) {
    Room& room = publicTable("Camden");
    TablePlayer& ann = person("Ann");
    ann.sit(room, 500);
    ann.command("aSO");
    EXPECT_EQ(ann.last("rSO"), "request 4");
    playHand(room);
    EXPECT_EQ(ann.handsDealt, 0);
    ann.command("aSI");
    awaitTurn(ann).command("aSO");
    const std::string seat = "uSx_" + ann.last("sitOK");
    EXPECT_EQ(Fields(room.variables().text(seat), ':').integer(1), 0) << "the cards in hand are still played";

    // The first round finishes the hand in play and the next four are sat out. The hand missed
    // earlier does not count, or the seat would be gone before the fifth round.
    for (int hand = 0; hand < 5; ++hand) {
        EXPECT_TRUE(ann.isSeated());
        playHand(room, &TablePlayer::fold);
    }
    EXPECT_FALSE(ann.isSeated());
    EXPECT_EQ(ann.handsDealt, 1);
}

TEST_F(CashTables, AllInOrFoldAllowsNothingElse) {
    Room& room = publicTable("Harbour");
    TablePlayer& ann = person("Ann");
    ann.sit(room, 1000, {{"rebuy", 1}});
    for (int hand = 0; hand < 10; ++hand) {
        playHand(room, [](TablePlayer& player) {
            player.call();
            // A call clears the request, so one that is open again means that the call was
            // refused.
            if (player.request) player.fold();
        });
    }
    EXPECT_THAT(ann.heard("rTS"),
                AllOf(Contains(HasSubstr("ALLIN")), Each(Not(HasSubstr("CHECK"))), Each(Not(HasSubstr("RAISE")))));
    // A call of an all-in by the last player with chips is the one bet short of the whole stack.
    bool facesAllIn = false;
    for (const std::string& action : ann.heard("rTS")) {
        // An all-in permits calls until the next hand's blinds: BLIND, ALLIN, CALL gives false,
        // true, true.
        facesAllIn = contains(action, "ALLIN") || (facesAllIn && !contains(action, "BLIND"));
        EXPECT_TRUE(facesAllIn || !contains(action, "CALL")) << action;
    }
}

TEST_F(CashTables, AnInvitedHousePlayerComesToAPrivateTableAndGoesWhenItCloses) {
    Room& room = privateTable(context);
    TablePlayer& ann = person("Ann");
    const AccountId buddy = context.housePlayers.idle().front();
    ann.sit(room, 500);
    room.extension()->onHousePlayerInvited(buddy);
    // Ann is asked only once there is an opponent, so this shows that the invited player sat down.
    awaitTurn(ann);

    context.world.removeRoom(room);
    context.scheduler.advance(HOUR);
    EXPECT_EQ(context.world.userOf(buddy), nullptr);
    EXPECT_EQ(context.accounts.chipsOnTables(ann.account), 0);
}

} // namespace
} // namespace fennimar::server

/*
 * Runs a five-seat tournament from the buy-in to the prizes and checks when the fee is returned,
 * lost or won back. Sitting down takes the fixed fee, so the tests send 0 as their amount of
 * chips. Whether the game is running decides if standing up brings a refund and if a newcomer gets
 * a seat; when it ends, the blinds return to their first level.
 */
#include "tests/server/tables/TableFixture.h"

namespace fennimar::server {
namespace {

using namespace testing;

/// Five seats, two of them the house's, for a fee of 1,000.
struct SitAndGoTable : TableFixture {
    bool isRunning() const { return room.variables().text("sitngoStatus") == "1"; }

    Room& room = publicTable("Rookie Cup");
    TablePlayer& ann = person("Ann");
};

TEST_F(SitAndGoTable, TheFeeComesBackBeforeTheStartAndIsLostAfterIt) {
    ann.sit(room, 0);
    EXPECT_THAT(ann.last("rSGBI"), EndsWith(" Rookie Cup 5 2 50 30 20 1000 0 0 10000 1"));
    EXPECT_EQ(ann.bank(), BANK - 1000);
    ann.command("tST");
    EXPECT_EQ(ann.bank(), BANK);

    ann.sit(room, 0);
    awaitTurn(ann);
    TablePlayer& late = person("Late");
    ann.command("tST");
    late.sit(room, 0);
    EXPECT_FALSE(late.isSeated());
    // Ann is the first to go, so she is fifth without a prize, from a pool of five fees of 1000.
    EXPECT_EQ(ann.last("rSGO"), "5 0 0 5000");
    EXPECT_EQ(ann.bank(), BANK - 1000);

    runUntil([&] { return !isRunning(); }, 3 * MINUTE);
    TablePlayer& poor = person("Poor", 999);
    poor.sit(room, 0);
    EXPECT_THAT(poor.last("rSGBI"), EndsWith(" 999 0"));
    EXPECT_FALSE(poor.isSeated());
}

TEST_F(SitAndGoTable, BlindsRiseAndThePrizesGoToTheLastThree) {
    TablePlayer& bob = person("Bob");
    TablePlayer& cat = person("Cat");
    for (TablePlayer& player : people) player.sit(room, 0);
    EXPECT_TRUE(isRunning());

    std::set<std::string> blinds;
    while (isRunning()) {
        // The deck is stacked again for each hand and gives the house the weakest cards, so that a
        // person comes first.
        const StackedDeck deck{
            .people = {"As Ad", "Kh Kc", "Qh Qc"}, .house = {"3h 2c", "3d 2h"}, .board = "Ac Kd 9h 7s Jc"};
        stackDeck(room, deck);
        playHand(room);
        blinds.insert(room.variables().text("blindBig"));
    }
    EXPECT_THAT(blinds, IsSupersetOf({"20", "40", "60"}));

    // The pool of 5000 is shared 50, 30 and 20 per cent, so the winner ends 1500 above the
    // starting bank.
    const std::map<int, double> prizes{{1, 2500}, {2, 1500}, {3, 1000}, {4, 0}, {5, 0}};
    std::set<int> places;
    for (const TablePlayer* player : {&ann, &bob, &cat}) {
        const int place = Fields(player->last("rSGO"), ' ').integer(0);
        places.insert(place);
        EXPECT_EQ(player->bank(), BANK - 1000 + prizes.at(place));
        EXPECT_EQ(context.accounts.chipsOnTables(player->account), 0);
        // Players must learn their place before they are told that they have stood up.
        EXPECT_EQ(*std::next(std::ranges::find(player->transcript, "rSGO")), "rSTOK");
    }
    EXPECT_THAT(places, AllOf(SizeIs(3), Contains(1)));
    EXPECT_EQ(room.variables().text("pc"), "2");
    EXPECT_EQ(room.variables().text("blindBig"), "20");
}

} // namespace
} // namespace fennimar::server

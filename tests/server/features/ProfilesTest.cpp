/*
 * Changes to an account are made through the server's own objects or by commands, and then read
 * back as the player and others see them. Ann is mostly the one who changes and Bob the one who
 * looks, which shows that a change gets beyond its owner's connection.
 */
#include "tests/server/support/ServerTest.h"

namespace fennimar::server {
namespace {

using namespace testing;
using ProfilesTest = ServerTest;

TEST_F(ProfilesTest, TheProfileFollowsTheAccountAndEachChangeIsPushed) {
    Accounts& accounts = local.context().accounts;
    accounts.addExperience(ann.id, 150);
    EXPECT_EQ(ann.last("rPU").text(2), "xp:150;2;Rookie;50;200");
    accounts.extendVip(ann.id, 0, 1);
    // Read from Bob's messages, so the change must have been pushed to him without his asking.
    EXPECT_EQ(bob.messages("userVars").back()["vars"]["vip_active"].text(), "1");
    EXPECT_EQ(ann.ask("gPD", {}, "rPD").text(2), "Ann;50000;10;150;2;Rookie;50;200;0;0;0;0;1709380800;0;0;0;");
}

TEST_F(ProfilesTest, AWinShowsInTheStatisticsTheExperienceTilesAndTheAwards) {
    const poker::Cards cards = poker::parseCards("As Ah Ad Kc Kh");
    // The hand is handed straight to the career, so no table has to be played. Three aces and two
    // kings make the full house, and the 700 won comes back as the biggest pot.
    local.context().career.handPlayed(
        *local.context().world.userOf(ann.id),
        {.hole = {cards[0], cards[1]}, .value = poker::HandValue(cards), .winnings = 700});

    const Json details = Json::read(bob.ask("gPID", {{"dbid", field(ann.id)}}, "rPID").text(3));
    EXPECT_EQ(details["best_hand_string"].text(), "Full House");
    EXPECT_EQ(details["biggest_pot_win"].text(), "700");
    EXPECT_EQ(details["achievement_string"].text(), "4|18");
    EXPECT_EQ(bob.ask("gXPS", {{"id", ann.id}}, "rXPS").text(2), "0,0,0,0,0,1,0,0,0,0,0,0,0,0,1,0");

    const auto awards = bob.ask("gAL", {{"id", ann.id}}, "rAL").records(2, ':', ';');
    EXPECT_TRUE(recordOf(awards, 17).flag(4));
    EXPECT_FALSE(recordOf(awards, 21).flag(4));
    EXPECT_THAT(ann.replies("rAU"), SizeIs(4));
    EXPECT_THAT(ann.replies("rDXP"), SizeIs(1));
}

TEST_F(ProfilesTest, OthersSeeANewFlagAndNewDetails) {
    EXPECT_EQ(ann.ask("sFI", {{"flagID", 76}}, "rUFC").integer(2), 76);
    // An unknown flag changes nothing and is answered with the one still in force, 76.
    EXPECT_EQ(ann.ask("sFI", {{"flagID", 9999}}, "rUFC").integer(2), 76);
    // The city holds a semicolon, which separates fields in other replies, and quotes, which end a
    // JSON text; both must come back unharmed.
    ann.command("sCPD", {{"AgeValue", 0}, {"CityValue", "Köln; \"Süd\""}});

    EXPECT_EQ(Json::read(bob.ask("gPOD", {{"dbid", ann.id}}, "rPOD").text(3))["flag"].integer(), 76);
    const Json details = Json::read(bob.ask("gPID", {{"dbid", ann.id}}, "rPID").text(3));
    EXPECT_EQ(details["city"].text(), "Köln; \"Süd\"");
    EXPECT_EQ(details["age"].text(), "");
}

} // namespace
} // namespace fennimar::server

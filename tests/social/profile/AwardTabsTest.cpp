/*
 * Checks the achievement and experience tabs of Bob's profile. The server's own answers are kept
 * out, and each test pushes lists of its own, so that it knows every entry behind the tiles. The
 * results are read from texts, from picture addresses and from opacity.
 */
#include "platform/kit/ImageLoader.h"
#include "social/profile/ExperienceHand.h"
#include "tests/social/ProfileFixture.h"

namespace fennimar {
namespace {

using testing::ElementsAre;

class AwardTabs : public ProfileFixture {
protected:
    void openUnanswered(std::string_view tab) {
        ignoredCommands.insert({"gAL", "gXPS"});
        openProfile(bob->id);
        press(tab);
    }

    // The fading is set on the picture's parent, not on the picture itself. A picture that isn't
    // shown ends the test with an exception.
    static double opacityOf(std::string_view picture) {
        return profile().find(picture).value().object->parent()->alpha();
    }

    // Gives all texts of the tile with that title, or an empty list if there is none.
    static std::vector<std::string> tile(std::string_view title) {
        for (const auto* hand : allShown<ExperienceHand>()) {
            if (screen(*hand).count(title) > 0) return screen(*hand).texts();
        }
        return {};
    }
};

TEST_F(AwardTabs, AwardsNotWonAreFadedAlsoInTilesThatAreUsedAgain) {
    openUnanswered("Achievements");
    // Colons part the awards and semicolons their fields; the last field is 1 for an award that
    // was won. Picture numbers are the id less 9: 12 shows 3.png, 15 shows 6.png and 16 shows
    // 7.png.
    std::string awards = "12;Won;;0;1";
    for (int count = 0; count < 60; ++count) awards += ":15;Locked;;0;0";
    push("rAL", awards + ":16;Last;;0;1");
    // A later answer must not replace the list, or the pictures looked up below would be missing.
    push("rAL", "10;Late;;0;1");
    wait(1);
    EXPECT_EQ(sent("gAL").back()["id"].integer(), bob->id);
    EXPECT_EQ(opacityOf("awards/client/3.png"), 1);
    EXPECT_EQ(opacityOf("awards/client/6.png"), 0.2);

    // Scrolls past the 60 locked awards to the last one, which was won and so must not keep the
    // fading of a tile used before.
    for (int stroke = 0; stroke < 4; ++stroke) drag(at(0.5, 0.9), at(0.5, 0.2));
    wait(2);
    EXPECT_EQ(opacityOf("awards/client/7.png"), 1);
    const auto pictures = allShown<ImageLoader>();
    EXPECT_EQ(std::ranges::count_if(
                  pictures,
                  [](auto* picture) { return picture->address().ends_with("client/6.png") && picture->alpha() == 1; }),
              0);
}

TEST_F(AwardTabs, OneDescriptionFollowsTheTaps) {
    openUnanswered("Achievements");
    push("rAL", "12;First;Do this;0;1:15;Second;Do that;0;0");
    wait(1);
    press("client/3.png");
    EXPECT_TRUE(shows("Do this"));
    press("client/6.png");
    EXPECT_FALSE(shows("Do this"));
    press("Do that");
    EXPECT_FALSE(shows("Do that"));
}

TEST_F(AwardTabs, EachExperienceTileReadsItsOwnEntriesAndWhatIsMissingAsZero) {
    openUnanswered("Experience");
    EXPECT_THAT(tile("Royal Flush"), ElementsAre("Royal Flush"));

    // Entries mostly equal their own place, so a tile's number tells which one it read. 7.9 is cut
    // to 7, x counts as 0, and a place beyond the four entries of the second list gives 0 as well.
    push("rXPS", "0,1,2,3,4,5,6,7.9,x,9,10,11,12,13,14,15", "20,21,22,23");
    EXPECT_THAT(tile("Ace King"), ElementsAre("Ace King", "Won: 0", "EXP: 0"));
    EXPECT_THAT(tile("Pocket Tens"), ElementsAre("Pocket Tens", "Won: 1", "EXP: 23"));
    EXPECT_THAT(tile("1 Pair"), ElementsAre("1 Pair", "Won: 7", "EXP: 0"));
    EXPECT_THAT(tile("2 Pairs"), ElementsAre("2 Pairs", "Won: 0", "EXP: 0"));
    EXPECT_THAT(tile("Quads"), ElementsAre("Quads", "Won: 15", "EXP: 21"));
}

} // namespace
} // namespace fennimar

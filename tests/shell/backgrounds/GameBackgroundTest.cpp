/*
 * Checks which table felt and dealer the game background shows after quick picks, failed loads and
 * bad stored settings. Picks load in the background, so each test lets them settle before it looks
 * at the one felt that should remain. The choice is kept in the shared settings, through which a
 * new table finds it.
 */
#include "platform/kit/ImageLoader.h"
#include "platform/runtime/storage/Storage.h"
#include "shell/Config.h"
#include "shell/backgrounds/BackgroundManager.h"
#include "shell/backgrounds/GameBackground.h"
#include "tests/support/ViewTest.h"

namespace fennimar {

namespace {

using testing::EndsWith;

class Felt : public ViewTest {
protected:
    Felt() : ViewTest(PHONE) {}

    static Ref<GameBackground> enterTable() {
        const auto background = make<GameBackground>();
        BackgroundManager::Instance().switchBackground(background);
        return background;
    }

    /// The file of the one felt that is left when the loading is over.
    std::string settledFelt() {
        wait(0.5);
        const auto felts = allShown<ImageLoader>();
        // An empty result means that no felt, more than one, or one without a picture is left.
        return felts.size() == 1 && felts[0]->texture() ? felts[0]->address() : "";
    }

    /// Gives the loader that was added last a file that does not exist.
    static void spoilLoad(GameBackground& background) {
        // The newest loader is the lowest child. This has to be called right after a pick, before
        // its proper file has loaded.
        as<ImageLoader>(background.childAt(0))->setFile("missing.png");
    }

    static SettingsStore& settings() { return storage().settings(Config::SHARED_OBJECT); }
};

TEST_F(Felt, IsYellowWithTheFirstDealerWhenTheStoredChoiceIsNonsense) {
    settings().set("currentTable", "../../secret");
    // Dealers count from 0 but their pictures from 1, as 7 shows "Dealer_8" below; 8 is refused
    // and the first dealer stands in.
    settings().set("currentDealer", 8);
    enterTable();
    EXPECT_THAT(settledFelt(), EndsWith("2x/Yellow_Default.png"));
    // The picture is wider than the stage and centred: (569 - 640) / 2 = -35.5.
    EXPECT_EQ(shown<ImageLoader>()->bounds(), (Rect{-35.5, 0, 640, 320}));
    EXPECT_NEAR(boundsOf("Dealer_1").height, 103.36, 0.01);
    EXPECT_NEAR((boundsOf("Dealer_1").at(Anchor::TOP) - Point{284.5, 39.072}).length(), 0, 0.01);
}

TEST_F(Felt, EndsOnTheLastPickWhichTheNextTableRemembers) {
    const auto background = enterTable();
    // No frame passes between the picks, so their loads overlap. The last must win, even when it
    // repeats an earlier one.
    for (const auto* pick : {"table_red", "table_blue", "table_red"}) background->changeTable(pick);
    EXPECT_THAT(settledFelt(), EndsWith("/Red.png"));

    for (const auto* pick : {"table_green", "table_black", "table_blue"}) background->changeTable(pick);
    background->changeDealer(7);
    EXPECT_TRUE(sees("Dealer_8"));
    EXPECT_THAT(settledFelt(), EndsWith("/Blue.png"));

    enterTable();
    EXPECT_THAT(settledFelt(), EndsWith("/Blue.png"));
    EXPECT_TRUE(sees("Dealer_8"));
}

TEST_F(Felt, ThatFailsToLoadBlocksNoLaterPick) {
    const auto background = enterTable();
    spoilLoad(*background);
    EXPECT_EQ(settledFelt(), "");
    // The dealer does not appear until a felt has loaded.
    EXPECT_FALSE(sees("Dealer_1"));

    background->changeTable("table_red");
    // The failed red felt must not hold up the green one picked after it.
    spoilLoad(*background);
    background->changeTable("table_green");
    EXPECT_THAT(settledFelt(), EndsWith("/Green.png"));
    EXPECT_TRUE(sees("Dealer_1"));

    background->changeTable("table_blue");
    spoilLoad(*background);
    EXPECT_THAT(settledFelt(), EndsWith("/Green.png"));
    // The failed pick is not stored: the setting still names the felt on screen.
    EXPECT_EQ(settings()["currentTable"].text(), "table_green");
}

} // namespace

} // namespace fennimar

#include "platform/display/GlyphBatch.h"
#include "server/tables/Tables.h"
#include "shell/Kernel.h"
#include "style/Resource.h"
#include "table/seats/UserBox.h"
#include "tests/support/AtTableTest.h"

namespace fennimar {
namespace {

class FullTableTest : public AtTableTest, public testing::WithParamInterface<DeviceProfile> {
protected:
    FullTableTest() : AtTableTest(GetParam()) {}

    /// Every text lies on the screen, and none runs into another.
    static void expectLegible(const char* moment) {
        SCOPED_TRACE(moment);
        std::vector<std::pair<std::string, Rect>> earlier;
        const ScreenReader reader;
        for (const Sighting& seen : reader.sightings()) {
            // The texts of a seat's plate fade through each other.
            if (!as<GlyphBatch>(seen.object) || seen.object->parent()->parent()->alpha() < 0.6) continue;
            const std::string text = seen.object->parent()->shownText();
            const Rect ink = seen.object->stageBounds().inset(0.5);
            EXPECT_TRUE(Kernel::stageArea().contains(ink)) << text;
            for (const auto& [other, area] : earlier) EXPECT_FALSE(ink.intersects(area)) << text << " on " << other;
            earlier.emplace_back(text, ink);
        }
        EXPECT_GT(earlier.size(), 20U);
    }
};

TEST_P(FullTableTest, NinePlayersGoAllInAndEverythingCanBeRead) {
    server::Room& room = emptyTable();
    watch(room);
    double chips = 1'234;
    for (const char* name : {"Maximiliana", "Bob", "Charlotte", "Christopher", "Dmitri", "Eve", "Oliver", "Priya"}) {
        caller(name, room, chips += 1'010);
    }
    buyIn("$10 K");
    server::stackDeck(room, {.board = "Kd Tc 8s Qh 6d"});

    waitForOwnTurn();
    wait(2);
    EXPECT_EQ(allShown<UserBox>().size(), 9U);
    EXPECT_EQ(screen().count(Resource::getCardSprite("BIG", "BACK")), 16);
    expectLegible("before the flop");

    tap("Raise");
    wait(0.5);
    expectLegible("raising");
    tap("All In");

    waitFor(Resource::getCardSprite("BIG", "6d"));
    waitUntil([] { return screen().count(Resource::getCardSprite("BIG", "BACK")) == 0; });
    wait(0.5);
    EXPECT_TRUE(sees("MAIN"));
    EXPECT_TRUE(sees("SIDES"));
    expectLegible("showdown");

    waitFor("WINNER");
    wait(0.8);
    expectLegible("a pot is won");
}

INSTANTIATE_TEST_SUITE_P(Screens, FullTableTest, testing::Values(PHONE, TABLET, DESKTOP));

} // namespace
} // namespace fennimar

/*
 * Plays crowded hands on a phone, a tablet and a desktop and checks that the table stays readable.
 * Two measures are used: expectLegible judges all the texts at a chosen moment, and crowdedTexts
 * collects faults among things at rest, so that it can run on each frame. Both read the screen
 * through ScreenReader and compare the areas of the ink, not of the text fields. The decks are
 * stacked so that the boards are known.
 */
#include "game/play/SharedViews.h"
#include "platform/display/GlyphBatch.h"
#include "platform/motion/Clock.h"
#include "server/tables/Tables.h"
#include "shell/Kernel.h"
#include "style/Resource.h"
#include "table/cards/Card.h"
#include "table/cards/TableCards.h"
#include "table/seats/UserBox.h"
#include "tests/support/AtTableTest.h"

namespace fennimar {
namespace {

using SharedViews::ownBox;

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
            // Half a unit is taken off each side, so texts that merely touch do not count as
            // overlapping.
            const Rect ink = seen.object->stageBounds().inset(0.5);
            EXPECT_TRUE(Kernel::stageArea().contains(ink)) << text;
            for (const auto& [other, area] : earlier) EXPECT_FALSE(ink.intersects(area)) << text << " on " << other;
            earlier.emplace_back(text, ink);
        }
        // Guards against passing because hardly any text was found.
        EXPECT_GT(earlier.size(), 20U);
    }

    /// Texts and board cards that stand still, and, for each text, what it runs into or where it is cut off.
    static std::vector<std::string> crowdedTexts() {
        const auto isAtRest = [](const DisplayObject& object) {
            // A tween on any ancestor moves the object too, so the whole chain of parents is
            // searched.
            for (const DisplayObject* step = &object; step; step = step->parent()) {
                if (clock().hasTweens(*step)) return false;
            }
            return true;
        };
        std::vector<std::string> faults;
        std::vector<std::pair<std::string, Rect>> things;
        const ScreenReader reader;
        for (const Sighting& seen : reader.sightings()) {
            // A card on its way from the dealer grows to its full size as it lands.
            if (as<Card>(seen.object) && seen.object->scaleX() == 1 && shown<TableCards>()->contains(seen.object)) {
                things.emplace_back("a board card", seen.bounds.inset(0.5));
            }
            if (seen.picture == Resource::GFX_TABLE_PROFILE_GIFT_BUTTON ||
                seen.picture == Resource::GFX_TABLE_PROFILE_REFILL_CHIPS) {
                // The same pictures can occur elsewhere; only those in the player's own box count
                // as obstacles.
                if (ownBox().contains(seen.object)) things.emplace_back(seen.picture, seen.bounds.inset(0.5));
            }
        }
        // A second pass, because the cards and buttons must all be known before the first text is
        // compared with them.
        for (const Sighting& seen : reader.sightings()) {
            // The texts of a seat's plate fade through each other.
            if (!as<GlyphBatch>(seen.object) || seen.object->parent()->parent()->alpha() < 0.6) continue;
            if (!isAtRest(*seen.object)) continue;
            const std::string text = seen.object->parent()->shownText();
            const Rect ink = seen.object->stageBounds().inset(0.5);
            // The visible bounds are widened by half a unit, so that rounding is not reported as a
            // cut.
            if (!seen.bounds.inset(-0.5).contains(ink)) faults.push_back(text + " is cut off");
            for (const auto& [other, area] : things) {
                if (ink.intersects(area)) faults.push_back(text + " on " + other);
            }
            // Added only after its own comparison, so a text never meets itself and each pair is
            // tested once.
            things.emplace_back(text, ink);
        }
        return faults;
    }
};

TEST_P(FullTableTest, NinePlayersGoAllInAndEverythingCanBeRead) {
    server::Room& room = emptyTable();
    watch(room);
    double chips = 1'234;
    for (const char* name : {"Maximiliana", "Bob", "Charlotte", "Christopher", "Dmitri", "Eve", "Oliver", "Priya"}) {
        // The stacks run from 2,244 to 9,314 and all differ, which splits an all-in into a main
        // pot and side pots.
        caller(name, room, chips += 1'010);
    }
    buyIn("$10 K");
    server::stackDeck(room, {.board = "Kd Tc 8s Qh 6d"});

    waitForOwnTurn();
    wait(2);
    EXPECT_EQ(allShown<UserBox>().size(), 9U);
    // Eight opponents with two cards each are face down; the player's own two are not.
    EXPECT_EQ(screen().count(Resource::getCardSprite("BIG", "BACK")), 16);
    expectLegible("before the flop");

    tap("Raise");
    wait(0.5);
    expectLegible("raising");
    tap("All In");

    // 6d is the last card of the board, so its picture means that the board is complete.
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

TEST_P(FullTableTest, AtAShowdownWithSidePotsNoTextCoversACardOrAnotherText) {
    server::Room& room = emptyTable();
    watch(room);
    // Against 10,000, the stacks of 1,000, 2,500 and 5,000 give a main pot of 4,000 and side pots
    // of 4,500 and 5,000.
    caller("Bob", room, 5'000);
    caller("Cy", room, 1'000);
    caller("Dee", room, 2'500);
    buyIn("$10 K");
    server::stackDeck(room, {.people = {"Qs Qh", "Ks Kh", "Jc Jh", "9s 9c"}, .board = "2c 7d 9h 4s Jd"});
    waitForOwnTurn();
    tap("Raise");
    waitAndTap("All In");

    // From the all in until the last pot has been in its winner's line for a while.
    std::set<std::string> faults;
    bool sawSides = false;
    double lastPotShown = 0;
    // Frame by frame, since an overlap may last only a moment. It ends 3 seconds after the last
    // pot is first seen, or after 30 seconds at the latest.
    for (double waited = 0; waited < 30 && lastPotShown < 3; waited += frameTime) {
        sawSides = sawSides || sees("2 SIDES");
        // Once started, the count goes on even if the text disappears.
        if (lastPotShown > 0 || sees("WINS SIDE POT 2")) lastPotShown += frameTime;
        for (const std::string& fault : crowdedTexts()) faults.insert(fault);
        nextFrame();
    }
    // Without side pots on screen, an empty list of faults would prove nothing.
    EXPECT_TRUE(sawSides);
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, FullTableTest, testing::Values(PHONE, TABLET, DESKTOP));

} // namespace
} // namespace fennimar

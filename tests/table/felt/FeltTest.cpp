/*
 * Checks what lies on the felt: pots, stashes, the dealer chip, the turn's light and the street's
 * name. Most tests give a new value while an earlier animation still runs, then wait past its end
 * to see that the newer value has won.
 */
#include "platform/motion/Clock.h"
#include "table/felt/DealerChip.h"
#include "table/felt/TableLight.h"
#include "table/felt/TablePot.h"
#include "table/felt/TableText.h"
#include "table/felt/UserStash.h"
#include "tests/support/ViewTest.h"

namespace fennimar {
namespace {

class FeltTest : public ViewTest {
protected:
    template <class T, class... Arguments>
    Ref<T> show(Arguments... arguments) {
        auto view = stage().addChild(make<T>(arguments...));
        view->setPosition(at(0.5, 0.5));
        return view;
    }
};

TEST_F(FeltTest, APotIsSeenExactlyWhileItHoldsChips) {
    const auto pot = show<TablePot>("MAIN");
    pot->setValue(300, false);
    // Emptying starts the pot's departure, and the 50 that follows at once must cancel it.
    pot->setValue(0);
    pot->setValue(50);
    wait(1);
    EXPECT_TRUE(sees("$50"));

    pot->setValue(0);
    // The last amount stays in view while the pot fades, and is gone within 0.7 seconds.
    wait(0.3);
    EXPECT_TRUE(sees("$50"));
    wait(0.4);
    EXPECT_FALSE(sees("MAIN"));
}

TEST_F(FeltTest, SidePotsAreSplitOffUntilOneIsLeft) {
    const auto pot = show<TablePot>("SIDE");
    pot->setValue(900, false);
    // Of 900, 200 is split off and 700 is left. Asking for those 700 takes all that remains, so
    // the pot itself is returned instead of a new one.
    EXPECT_EQ(pot->getSubPot(200).position(), pot->position());
    EXPECT_EQ(&pot->getSubPot(700), pot.get());
    nextFrame();
    EXPECT_THAT(screen().texts(), testing::IsSupersetOf({"$700", "$200"}));

    // The split pot goes, but its 200 is not added back to the pot.
    pot->cleanSubPots();
    EXPECT_FALSE(sees("$200"));
    EXPECT_TRUE(sees("$700"));
}

TEST_F(FeltTest, ANewBetBringsBackAStashThatIsBeingSweptAway) {
    const auto stash = stage().addChild(make<UserStash>(100, 200, UserStash::ICON_LEFT));
    // An unknown name leaves the picture `table/Call` in view, as the last check shows.
    stash->setIcon("no such icon");
    clock().tween(*stash, 0.6).to(X, 300).to(ALPHA, 0);
    wait(0.3);
    // The bet arrives halfway through the sweep of 0.6 seconds. If the sweep were not stopped, the
    // stash would end unseen at x 300.
    stash->setValue(40);
    wait(1);
    EXPECT_EQ(stash->position(), (Point{100, 200}));
    EXPECT_TRUE(sees("$40"));
    EXPECT_TRUE(sees("table/Call"));
}

TEST_F(FeltTest, TheDealerChipFadesInFirstAndGlidesLater) {
    const auto chip = stage().addChild(make<DealerChip>());
    // The chip's centre as a share of the reference width, 0 at the left edge and 1 at the right.
    const auto across = [&] { return boundsOf("table/Dealer").centre().x / Kernel::referenceScreenWidth; };
    chip->setSeatIndex(0);
    wait(0.1);
    EXPECT_NEAR(across(), 0.6684, 0.001);

    chip->setSeatIndex(8);
    wait(0.15);
    EXPECT_NEAR(across(), 0.5, 0.1);
    // Seat 2 is given while the chip is under way to seat 8, and must be where it ends.
    chip->setSeatIndex(2, false);
    wait(1);
    EXPECT_NEAR(across(), 0.7855, 0.001);

    // An index of 9 has no place at the table, so the chip is hidden.
    chip->setSeatIndex(9, false);
    EXPECT_FALSE(sees("table/Dealer"));
}

TEST_F(FeltTest, TheLightFollowsTheTurnUnseenAndTakesTheShorterWay) {
    const auto light = show<TableLight>(200.0, false);
    light->setSeatIndex(7);
    wait(1);
    EXPECT_FALSE(sees("Table_Light"));

    light->setActive(true);
    light->setSeatIndex(6);
    // Going from seat 7 to 6 the short way keeps the light at least 50 to the left of the centre.
    // The long way round would cross to the right in one of these eight samples.
    for (int step = 0; step < 8; ++step) {
        EXPECT_LT(boundsOf("Table_Light").centre().x, light->x() - 50);
        wait(0.1);
    }
    EXPECT_GT(boundsOf("Table_Light").centre().y, light->y());
}

TEST_F(FeltTest, AStreetIsNamedForASecond) {
    const auto text = show<TableText>();
    text->setText("FLOP");
    wait(0.7);
    text->setText("TURN");
    // An empty text does not wipe the name. `TURN` has its own second from when it was set, so it
    // is seen at 0.7 and gone at 1.2.
    text->setText("");
    wait(0.7);
    EXPECT_TRUE(sees("TURN"));
    wait(0.5);
    EXPECT_FALSE(sees("TURN"));
}

} // namespace
} // namespace fennimar

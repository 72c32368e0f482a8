/*
 * Drives the chip cashier from the server's rBI offer to the sBI order, and the refill popup to
 * its sCRf order. The popup tests share a watched table, put an offer or a refill on screen, tap
 * by visible text, then check which commands went out. sBC matters as much as the orders: it names
 * the seat when an offer lapses.
 */
#include "game/cashier/Popup_RefillChips.h"
#include "platform/kit/Slider.h"
#include "platform/kit/ToggleButton.h"
#include "rewards/shop/Popup_Shop.h"
#include "shell/popups/PopupManager.h"
#include "tests/support/AtTableTest.h"

namespace fennimar {
namespace {

using testing::IsEmpty;

// For 1,000 to 12,345 the middle is 6,672.5, cut to 6,000. A middle below 1,000 has no lower group
// to lose, so 500.5 keeps its fraction. Equal limits give the limit itself: cutting 1,234 to 1,000
// would fall below the minimum.
TEST(CashierDefaultTest, IsTheMiddleCutToItsLeadingGroup) {
    const struct {
        double minimum, maximum, expected;
    } cases[] = {{1, 1'000, 500.5},       {1, 2'000, 1'000},         {1'000, 20'000, 10'000}, {1'000, 12'345, 6'000},
                 {0, 1'999'999, 999'000}, {200'000, 2e6, 1'000'000}, {1'234, 1'234, 1'234}};
    for (const auto& [minimum, maximum, expected] : cases) {
        EXPECT_EQ(Popup_TableCashier::calculateCustomDefaultValue(minimum, maximum), expected) << maximum;
    }
}

class Cashier : public AtTableTest {
protected:
    void SetUp() override {
        AtTableTest::SetUp();
        // The order stays unanswered but is still recorded, so a test can read it.
        ignoredCommands.insert("sBI");
        watch(emptyTable());
    }

    /// For seat 3, at a table whose limits are 1,000 and 20,000.
    void offer(double bank, int seconds = 0) { push("rBI", 3, bank, 1'000, 20'000, seconds); }
    static PopupManager& popups() { return PopupManager::Instance(); }
};

TEST_F(Cashier, KeepOnTopLeavesOnlyTheMostThatTheBankAllows) {
    offer(12'345);
    // The first offer must survive this one: $6 K is the default for 1,000 to 12,345, the bank
    // capping the limit of 20,000.
    offer(99);
    EXPECT_TRUE(sees("$6 K"));
    const Rect title = boundsOf("Keep On Top");
    tap(Point{title.centre().x, allShown<ToggleButton>().back()->stageBounds().centre().y});
    tap("$1 K");
    tap("Confirm Custom");
    EXPECT_THAT(sent("sBI"), IsEmpty());

    tap("$12.345 K");
    const Json order = sent("sBI").at(0);
    EXPECT_EQ(order["seat"].integer(), 3);
    EXPECT_EQ(order["buyin"].number(), 12'345);
    EXPECT_EQ(order["rebuy"].integer(), 0);
    EXPECT_EQ(order["topoff"].integer(), 1);
    EXPECT_THAT(sent("sBC"), IsEmpty());
}

// A twentieth of 1,000 is 50. On an even scale from 1,000 to 20,000, 0.77 lies at 15,630, inside
// the tolerance.
TEST_F(Cashier, TheSliderMovesInTwentiethsOfTheMinimum) {
    offer(50'000);
    const Rect track = shown<Slider>()->stageBounds();
    drag(shown<Slider>()->thumb()->stageBounds().centre(), track.at({0.77, 0.5}));
    tap("Confirm Custom");
    const double amount = sent("sBI").at(0)["buyin"].number();
    EXPECT_NEAR(amount, 16'000, 1'000);
    EXPECT_EQ(std::fmod(amount, 50), 0);
}

TEST_F(Cashier, AShortBankOpensTheShopWhichOutlastsTheCountdown) {
    offer(999, 5);
    tap("Confirm Custom");
    EXPECT_TRUE(popups().containsType<Popup_Shop>());

    wait(5.1);
    EXPECT_FALSE(popups().containsType<Popup_TableCashier>());
    EXPECT_TRUE(popups().containsType<Popup_Shop>());
    EXPECT_THAT(sent("sBI"), IsEmpty());
    EXPECT_EQ(sent("sBC").at(0)["seat"].integer(), 3);
}

TEST_F(Cashier, ARefillOffersOnlyWhatIsAboveTheStackAndKeepsNoSeat) {
    // The default rule gives 10,000 for these limits, less than the stack of 15,000, so confirming
    // it sends nothing.
    const auto refill = make<Popup_RefillChips>(15'000, 50'000, 1'000, 20'000);
    popups().push(refill);
    tap("Confirm Custom");
    EXPECT_THAT(sent("sCRf"), IsEmpty());

    refill->setTableCash(900);
    tap("$1 K");
    // The order carries the chosen 1,000, not the 100 by which it exceeds the stack.
    EXPECT_EQ(sent("sCRf").at(0)["refill"].number(), 1'000);

    popups().push(make<Popup_RefillChips>(900, 50'000, 1'000, 20'000));
    push("rBIT");
    EXPECT_EQ(popups().numChildren(), 0);
    EXPECT_THAT(sent("sBC"), IsEmpty());
}

TEST_F(Cashier, ATournamentThatIsNotAllowedCannotBeEntered) {
    push("rSGBI", 2, "Cup", 5, 3, 50, 33.5, 16.5, 5'000, 0, 0, 100, 0);
    EXPECT_TRUE(sees("33.5% OF POT"));
    tap("Buy In");
    EXPECT_THAT(sent("sBI"), IsEmpty());
}

} // namespace
} // namespace fennimar

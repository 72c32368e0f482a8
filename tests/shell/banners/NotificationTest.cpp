/*
 * Checks how long message banners stay and how they leave, by time, by code or by a tap. Each test
 * pushes banners to the manager and then moves the clock in steps that end just before or after an
 * expected change. A banner rests at a y of 0 and is disposed once it has slid away.
 */
#include "shell/StateManager.h"
#include "shell/banners/BaseMessageWithButtonsNotification.h"
#include "shell/banners/NotificationManager.h"
#include "tests/support/ViewTest.h"

namespace fennimar {

namespace {

class Banners : public ViewTest {
protected:
    Banners() : ViewTest(PHONE) {}

    static Ref<BaseNotification> announce(const std::vector<ButtonData>& buttons = {}) {
        const auto banner = make<BaseMessageWithButtonsNotification>("News", buttons);
        NotificationManager::Instance().push(banner);
        return banner;
    }
};

TEST_F(Banners, EachKeepsItsOwnFiveSecondsFromThePushWhateverTheStateDoes) {
    const auto first = announce();
    wait(1);
    const auto second = announce();
    StateManager::Instance().switchState(make<BaseState>());
    background();
    // The minute in the background does not count towards the five seconds.
    wait(60);
    foreground();

    // The first banner is now 4.8 seconds old and still in place. After 0.8 more it has reached
    // 5.6 and is gone, while the second, pushed a second later, is at 4.6.
    wait(3.8);
    EXPECT_EQ(first->y(), 0);
    wait(0.8);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(second->y(), 0);
    wait(1);
    EXPECT_TRUE(second->isDisposed());
}

TEST_F(Banners, TurnBackAtOnceWhenDismissedOnTheWayIn) {
    const auto banner = announce();
    wait(0.2);
    const double lowest = banner->y();
    banner->animateOff();
    wait(0.2);
    // A smaller y means that the banner has turned upwards without first finishing its way in.
    EXPECT_LT(banner->y(), lowest);
    wait(0.4);
    EXPECT_TRUE(banner->isDisposed());
}

TEST_F(Banners, SlideAwayByTheCrossOrAButtonWithoutAHandler) {
    for (const auto* dismissal : {"Later", "Cross"}) {
        int joins = 0;
        const auto banner = announce({{.label = "Join", .triggeredHandler = [&] { ++joins; }}, {.label = "Later"}});
        wait(0.5);
        EXPECT_LE(boundsOf("News").right(), boundsOf("Join").x);
        EXPECT_LE(boundsOf("Later").right(), boundsOf("Cross").x);

        // A button with a handler leaves the banner open, so there is still something to dismiss
        // afterwards.
        tap("Join");
        wait(0.6);
        EXPECT_EQ(joins, 1);
        tap(dismissal);
        wait(0.6);
        EXPECT_TRUE(banner->isDisposed());
    }
}

} // namespace

} // namespace fennimar

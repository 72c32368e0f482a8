/*
 * Exercises application lifecycle, input, timing and address opening through a shared fixture.
 * Callbacks append labels to one list, so a test can check which of them ran, how often and in
 * what order. Time passes only as a test asks for it, through frames, waits or the manual clock.
 */
#include "platform/motion/Clock.h"
#include "platform/runtime/Browser.h"
#include "platform/runtime/Frames.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timers.h"
#include "tests/support/PlatformTest.h"

namespace fennimar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RuntimeTest : public PlatformTest {
protected:
    auto note(std::string what) {
        // The label is captured by value because the callback runs after this call has returned.
        return [this, what] { heard.push_back(what); };
    }

    std::vector<std::string> heard;
    Ref<Sprite> listener = stage().addChild(make<Sprite>());
};

TEST_F(RuntimeTest, AChangeOfActivityIsHeardOnceByEachListenerInTheOrderAdded) {
    listener->listen(runtime(), Runtime::ACTIVATE, note("first"));
    listener->listen(runtime(), Runtime::ACTIVATE, note("second"));
    listener->listen(runtime(), Runtime::DEACTIVATE, note("away"));
    // Expects no entry, since the application already counts as active; the second background()
    // likewise changes nothing.
    foreground();
    background();
    background();
    foreground();
    EXPECT_THAT(heard, ElementsAre("away", "first", "second"));
}

TEST_F(RuntimeTest, TheStartUpLinkWaitsUntilTheApplicationListens) {
    runtime().launch("fennimar://?luckycode=7");
    listener->listen(runtime(), Runtime::INVOKE, [this](const std::vector<std::string>& links) { heard = links; });
    nextFrame();
    EXPECT_THAT(heard, ElementsAre("fennimar://?luckycode=7"));
}

TEST_F(RuntimeTest, TheBackKeyLeavesTheApplicationUnlessItIsSwallowed) {
    listener->listen(runtime(), Runtime::KEY_DOWN, [](Dispatch& dispatch) { dispatch.swallowed = true; });
    listener->listen(runtime(), Runtime::KEY_DOWN, note("later listener"));
    key("back");
    EXPECT_THAT(heard, IsEmpty());

    // Disposing the sprite ends both of its subscriptions, so nothing swallows the next back key.
    listener->dispose();
    key("enter");
    EXPECT_FALSE(runtime().isExiting());
    key("back");
    EXPECT_TRUE(runtime().isExiting());
}

TEST_F(RuntimeTest, WhileFramesAreStoppedTimersRunAndTheClockNeitherRunsNorJumps) {
    clock().after(1, note("clock"));
    timers().every(20, note("timer"));
    frames().stop();
    wait(41);
    EXPECT_THAT(heard, ElementsAre("timer", "timer"));

    // Neither the 41 seconds stopped nor the 600 passed here may count towards the clock's
    // one-second delay: 0.9 is too little, and 0.1 more completes it.
    frames().step(600, [] { frames().start(); });
    wait(0.9);
    EXPECT_EQ(heard.size(), 2);
    wait(0.1);
    EXPECT_EQ(heard.back(), "clock");
}

TEST_F(RuntimeTest, TimersThatFallDueTogetherRunEarliestFirstAndMayEndEachOther) {
    auto owner = make<Sprite>();
    timers().every(0.5, owner->guarded(note("orphan")));
    // Dropping the owner must silence its guarded callback.
    owner = nullptr;
    nextFrame();
    const auto last = timers().after(3, note("cancelled"));
    timers().after(2, [&] { last->dispose(); });
    timers().every(1, note("beat"));
    timers().after(0.5, note("early"));

    // All are overdue at once: 0.5 runs, then 1, then 2, which cancels 3.
    manualTime.advance(10);
    nextFrame();
    EXPECT_THAT(heard, ElementsAre("early", "beat"));
    // Missed beats are not replayed: ten periods give one call, and the next is a full period
    // away. A surviving 0.5 timer would make this smaller.
    EXPECT_NEAR(timers().secondsUntilNext().value(), 1, 1e-6);
}

TEST_F(RuntimeTest, TheBrowserTakesOnlyWebAndStoreAddresses) {
    // Schemes match regardless of case, while a line break rejects an otherwise valid address.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "https://a.test/\nb",
                                "HTTPS://a.test/?q=$(x)", "itms-apps://a.test/id1"}) {
        browser().open(address);
    }
    EXPECT_THAT(recorded.openedAddresses, ElementsAre("HTTPS://a.test/?q=$(x)", "itms-apps://a.test/id1"));
}

} // namespace
} // namespace fennimar

/*
 * Runs the frame loop for short stretches and counts how often it turns and how often it draws.
 * The tests push SDL events, start tweens or post deliveries from another thread, let time pass
 * through runFor() or loop.turn(), and then look at the counts or at what their listeners heard.
 * The stage, the clock and the runtime are shared instances that the fixture's destructor clears.
 * The window comes from TestGraphics::shared() instead, so a test that resizes it has to put its
 * size back.
 */
#include <atomic>
#include <thread>

#include <SDL.h>

#include "platform/display/Quad.h"
#include "platform/motion/Clock.h"
#include "platform/runtime/DeliveryQueue.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timers.h"
#include "platform/runtime/system/FrameLoop.h"
#include "platform/runtime/system/MixerAudio.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/TestGraphics.h"

namespace fennimar {
namespace {

using testing::ElementsAre;

/// The real loop on the real clock, in an off-screen window.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        stage().resize({320, 240}, {640, 480});
        // Lets the drawing caused by the set-up pass, so that the counters start from a stage at
        // rest.
        runFor(0.05);
        shown = turns = 0;
    }
    ~WindowTest() override { Instances::clear(); }

    void runFor(double seconds) {
        // Each turn may take up the whole time that is left. A loop that sleeps therefore needs
        // few turns, and one that spins needs very many, which is what the limits on turns tell
        // apart.
        for (const double end = timers().now() + seconds; timers().now() < end; ++turns)
            loop.turn(end - timers().now());
    }

    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void resizeWindow(int width, int height) { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height); }

    int shown = 0;
    int turns = 0;
    Ref<Quad> quad = stage().addChild(make<Quad>(320, 240));
    // Takes the place of real drawing: it counts the frame and marks the stage as drawn, so that
    // the same change does not ask for another frame.
    FrameLoop loop{TestGraphics::shared().window, [this] {
                       ++shown;
                       stage().markDrawn();
                   }};
};

TEST_F(WindowTest, TheLoopSleepsWhileNothingChangesAndDrawsAChangeOnce) {
    runFor(0.3);
    EXPECT_EQ(shown, 0);
    EXPECT_LE(turns, 3);

    // The counter of turns is not reset here, so the limit of 9 below covers the idle stretch as
    // well as the wait for this change.
    clock().after(0.1, [this] { quad->setX(5); });
    while (shown == 0) runFor(0.3);
    EXPECT_EQ(shown, 1);
    EXPECT_LE(turns, 9);
}

TEST_F(WindowTest, NothingIsDrawnWhileTheWindowIsHiddenAndAllOnItsReturn) {
    // The tween lasts 10 seconds, longer than the test needs, so there is always something new to
    // draw and a count of 0 can only come from the hidden window.
    clock().tween(*quad, 10).to(ROTATION, radians(90));
    runFor(0.1);
    EXPECT_GT(shown, 1);
    for (const auto change : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) {
        send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
        // Gives the loop time to take in the event before the counting begins.
        runFor(0.05);
        shown = turns = 0;
        runFor(0.3);
        EXPECT_EQ(shown, 0);
        EXPECT_LE(turns, 2);
        send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
        loop.turn(0.1);
        EXPECT_EQ(shown, 1);
        // What was drawn before the window went away can't be relied on, so the return asks for
        // the whole stage and not just for what changed.
        EXPECT_TRUE(stage().takeWholeRedraw());
    }
}

TEST_F(WindowTest, ADeliveryFromAnotherThreadEndsTheSleep) {
    // The inbox is fetched on the test's own thread; the other thread does nothing but post to it.
    const std::jthread network([inbox = deliveries().inbox()] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        inbox->post([] { runtime().exit(); });
    });
    // A turn may sleep for up to 20 seconds, while the delivery comes after 50 milliseconds. A
    // total under 10 seconds shows that the sleep was cut short, with ample room for a slow
    // machine.
    const double start = timers().now();
    while (!runtime().isExiting()) loop.turn(20);
    EXPECT_LT(timers().now() - start, 10);
}

// A table's server sends several messages within a frame, and each wakes the loop.
TEST_F(WindowTest, DeliveriesThatWakeTheLoopOftenDrawNoMoreThanSixtyFramesASecond) {
    clock().tween(*quad, 10).to(ROTATION, radians(90));
    std::atomic<int> delivered = 0;
    {
        // Leaving the inner block asks this thread to stop and joins it, so it can't touch the
        // counter once that is gone.
        const std::jthread network([inbox = deliveries().inbox(), &delivered](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                inbox->post([&delivered] { ++delivered; });
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        runFor(0.02);
        shown = 0;
        runFor(0.5);
    }
    EXPECT_GT(delivered, 60);
    EXPECT_GE(shown, 15);
    // Half a second at 60 frames a second makes 30 frames, and 2 more are allowed for the edges.
    // Drawing at each post, 2 milliseconds apart, could come to about 250.
    EXPECT_LE(shown, 32);
}

TEST_F(WindowTest, InAResizedWindowAClickLandsWhereThePictureIs) {
    std::vector<Point> touches;
    quad->listen(*quad, DisplayObject::TOUCH, [&](const Touch& touch) {
        if (touch.phase == TouchPhase::BEGAN) touches.push_back(touch.position);
    });
    resizeWindow(1000, 240);
    EXPECT_EQ(TestGraphics::shared().window.pictureArea(), (Rect{340, 0, 320, 240}));
    // The picture keeps its 320 by 240 and is centred: (1000 - 320) / 2 = 340 is its left edge.
    // The click at 100 falls beside it and is not heard, and the one at 360 lands at 360 - 340 =
    // 20.
    for (const int x : {100, 360})
        send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = 30}});
    loop.turn(0);
    resizeWindow(TestGraphics::WINDOW_SIZE.width, TestGraphics::WINDOW_SIZE.height);
    EXPECT_THAT(touches, ElementsAre(Point{20, 30}));
}

TEST_F(WindowTest, KeysTextAndTheLifeCycleReachTheRuntime) {
    std::vector<std::string> heard;
    quad->listen(runtime(), Runtime::TEXT_INPUT, [&](const std::string& text) { heard.push_back(text); });
    quad->listen(runtime(), Runtime::DEACTIVATE, [&] { heard.emplace_back("away"); });
    quad->listen(runtime(), Runtime::KEY_DOWN, [&](const KeyPress& press) {
        if (press.key == Key::V && press.control && !press.shift) heard.emplace_back("paste");
    });
    runtime().startTextEntry({});
    send({.text = {.type = SDL_TEXTINPUT, .text = "é"}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_RCTRL}}});
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    // Comes last, because run() returns only once the program is told to quit, and the events
    // before it must be handled first.
    send({.type = SDL_QUIT});
    loop.run();
    EXPECT_THAT(heard, ElementsAre("é", "paste", "away"));
}

TEST_F(WindowTest, SoundsPlayThroughTheMixerAndWithoutADeviceAreSilent) {
    const auto beep = make<MixerAudio>()->load("assets/sfx_yolt/beep.mp3");
    EXPECT_TRUE(beep->play(1));
    EXPECT_FALSE(audio().load("assets/sfx_yolt/none.mp3")->play(1));
    // The sound loaded earlier is still held here; without its mixer it must report that it did
    // not play.
    audio().dispose();
    EXPECT_FALSE(beep->play(1));

    // SDL knows no driver of this name, so opening the device fails. The override priority makes
    // the hint win over an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(make<MixerAudio>()->load("assets/sfx_yolt/beep.mp3")->play(1));
    // Puts a working driver back for the tests that follow in the same process.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

} // namespace
} // namespace fennimar

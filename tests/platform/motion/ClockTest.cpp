/*
 * Checks tweens and scheduled calls by moving the clock forward by hand, so no test depends on
 * real time. Animation is watched through the x of one sprite, and callbacks leave their names in
 * a list that shows both order and number. The shared instances are cleared after each test, so
 * nothing scheduled in one runs on into the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/motion/Clock.h"

namespace fennimar {
namespace {

using testing::ElementsAre;

class ClockTest : public testing::Test {
protected:
    void TearDown() override { Instances::clear(); }

    std::vector<double> xAfterEach(int steps, double seconds) {
        std::vector<double> values;
        for (int step = 0; step < steps; ++step) {
            clock().advance(seconds);
            Object::collect();
            values.push_back(view->x());
        }
        return values;
    }

    Callback<> note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    Ref<Sprite> view = make<Sprite>();
    std::vector<std::string> notes;
};

TEST_F(ClockTest, ATweenWaitsPlaysRestsAndPlaysBack) {
    clock()
        .tween(*view, 1)
        .to(X, 20)
        .delay(1)
        .thereAndBack(1)
        .onStart(note("start"))
        .onRepeat(note("repeat"))
        .onComplete(note("complete"));
    EXPECT_EQ(clock().idleTime(), 1);
    // The sprite moves after the tween was made, yet the tween starts from 10: the starting value
    // is read when the delay is over.
    view->setX(10);

    // In steps of half a second: one second of delay, one from 10 to 20, one at rest, one back,
    // and a last step in which nothing moves.
    EXPECT_THAT(xAfterEach(9, 0.5), ElementsAre(10, 10, 15, 20, 20, 20, 15, 10, 10));
    EXPECT_THAT(notes, ElementsAre("start", "repeat", "complete"));
    EXPECT_EQ(clock().idleTime(), std::nullopt);
}

TEST_F(ClockTest, ATweenEndsOnItsValueInTheFrameThatItIsDue) {
    clock().tween(*view, 0.5).to(X, 0.3).ease(EASE_OUT_BACK).onComplete(note("complete"));
    // Thirty steps of a sixtieth make up the half second. Rounding in their sum must not cost
    // another frame, and the last value must be exactly 0.3 although the easing overshoots it on
    // the way.
    const auto values = xAfterEach(30, 1.0 / 60);
    EXPECT_GT(std::ranges::max(values), 0.32);
    EXPECT_EQ(values.back(), 0.3);
    EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(ClockTest, EasingsAreFoundByName) {
    registerEasing("square", [](double ratio) { return ratio * ratio; });
    const std::pair<const char*, double> halfway[]{
        {"easeOut", 0.875}, {"easeIn", 0.125}, {"easeInBack", -0.0877}, {"square", 0.25}};
    for (const auto& [name, value] : halfway) EXPECT_NEAR(easingNamed(name)(0.5), value, 0.0001) << name;
    EXPECT_THROW(easingNamed("wobble"), std::invalid_argument);
}

TEST_F(ClockTest, ATurnTakesTheShorterArc) {
    view->setRotation(radians(170));
    clock().tween(*view, 1).turnTo(ROTATION, radians(-150));
    clock().advance(0.5);
    // From 170 to -150 degrees is 40 degrees across 180, so halfway is 190, which is -170. The
    // long way round would pass through 10.
    EXPECT_NEAR(view->rotation(), radians(-170), 1e-9);
}

TEST_F(ClockTest, ATweenIsAdvancedByHandAndRemovedWithoutCompleting) {
    Tween& tween = clock().tween(*view, 10).to(X, 100).onComplete(note("complete"));
    const Scheduled running = tween;
    tween.advance(4);
    clock().advance(1);
    // Time given to the tween directly adds to that of the clock: 4 + 1 of 10 seconds, so x stays
    // at 50 after the removal.
    EXPECT_EQ(running.elapsed(), 5);

    clock().removeTweens(*view);
    EXPECT_FALSE(running);
    EXPECT_THAT(xAfterEach(1, 10), ElementsAre(50));
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(ClockTest, CallsComeInLaterFramesAndCatchUp) {
    clock().after(0, [this] { clock().after(0, note("nested")); });
    const Scheduled ticking = clock().every(1, note("tick"));
    clock().every(0.25, note("twice"), 2);

    clock().advance(2.5);
    // Each entry catches up on all its missed calls before the next has its turn, so both ticks,
    // due at 1 and 2, come before calls due at 0.25 and 0.5. The nested call, made during this
    // step, waits for the next one even with no delay.
    EXPECT_THAT(notes, ElementsAre("tick", "tick", "twice", "twice"));
    notes.clear();
    clock().advance(0);
    EXPECT_EQ(clock().idleTime(), 0.5);
    ticking.cancel();
    clock().advance(5);
    EXPECT_THAT(notes, ElementsAre("nested"));
}

TEST_F(ClockTest, WhatBelongsToAnObjectEndsWithIt) {
    auto owner = make<Sprite>();
    // Captures a plain pointer, since a counted reference would let the tween keep its own target
    // alive.
    const auto closeOwner = [target = owner.get()](double) { target->dispose(); };
    clock().tween(*owner, 1).drive(0, 1, closeOwner).to(X, 5).repeat(Tween::FOREVER).onUpdate(note("update"));
    clock().tween(*owner, 1).to(Y, 5).onComplete(note("complete"));
    clock().every(3, owner->guarded([this] { notes.emplace_back("tick"); }));
    // The first update disposes the owner in the middle of its own tween. Neither the rest of that
    // tween, nor the second one, nor the guarded call due at 3 may run afterwards, and the clock
    // must end up with nothing to wait for.
    clock().advance(2);
    owner = nullptr;
    xAfterEach(2, 2);

    EXPECT_THAT(notes, ElementsAre());
    EXPECT_EQ(clock().idleTime(), std::nullopt);
}

} // namespace
} // namespace fennimar

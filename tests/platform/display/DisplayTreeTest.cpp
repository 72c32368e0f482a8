/*
 * Checks the display tree: bounds and layout, events on joining and leaving, hit tests and
 * touches, perspective, and when a new frame is needed. The tests work on a panel on the stage
 * with a box of 40 by 20 inside, and one observer listens for them. Handlers may remove or dispose
 * objects while an event is under way, so several tests do just that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/Layout.h"
#include "platform/display/Sprite3D.h"
#include "platform/display/Stage.h"

namespace fennimar {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

MATCHER_P(IsAbout, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << " by " << arg.height;
    // Compares with a tolerance, as turning and scaling leave rounding errors.
    return isEquivalent(arg.x, expected.x) && isEquivalent(arg.y, expected.y) &&
           isEquivalent(arg.width, expected.width) && isEquivalent(arg.height, expected.height);
}

class DisplayTreeTest : public testing::Test {
protected:
    void TearDown() override {
        // Its listeners write to the test's own variables, which are gone by now.
        observer->dispose();
        Instances::clear();
    }

    void recordTouches(DisplayObject& object, std::vector<TouchPhase>& phases) {
        observer->listen(object, DisplayObject::TOUCH, [&](const Touch& touch) { phases.push_back(touch.phase); });
    }

    bool takeRedraw() {
        const bool needed = stage().prepareToDraw();
        // Marks the frame as drawn, so that the next call tells only of changes made after this
        // one.
        stage().markDrawn();
        return needed;
    }

    Ref<Object> observer = make<Object>();
    Ref<Sprite> panel = stage().addChild(make<Sprite>());
    Ref<Quad> box = panel->addChild(make<Quad>(40, 20));
};

TEST_F(DisplayTreeTest, BoundsFollowPivotTurnAndMirror) {
    box->setPivot(10, 0);
    box->setPosition(100, 50);
    box->setScaleX(-1);
    // The mirror is kept and the scale becomes -2. With the pivot at 10, the edges 0 and 40 land
    // at 100 + 20 and 100 - 60, so the bounds run from 40 to 120.
    box->setWidth(80);
    EXPECT_THAT(box->bounds(), IsAbout(Rect{40, 50, 80, 20}));

    box->setRotation(radians(90));
    box->setAlpha(0);
    panel->setScale(2);
    // The panel's own scale does not count in its local bounds, but doubles the box's bounds on
    // the stage. An alpha of 0 takes nothing away from either.
    EXPECT_THAT(panel->localBounds(), IsAbout(Rect{80, -10, 20, 80}));
    EXPECT_THAT(box->stageBounds(), IsAbout(Rect{160, -20, 40, 160}));
}

TEST_F(DisplayTreeTest, LayoutVerbsPlaceTheBoundsWhereverThePivotIs) {
    const Rect area{10, 10, 100, 100};
    box->alignPivot();
    box->setScaleY(-1);
    // The box grows 2.5 times to 100 by 50 and sits on the lower edge, from 60 to 110.
    fitInside(*box, area, Anchor::BOTTOM);
    EXPECT_THAT(box->bounds(), IsAbout(Rect{10, 60, 100, 50}));
    // At scale 0 the bounds have no size to measure, so cover must start from the unscaled 40 by
    // 20. Five times that is 200 by 100, centred on the area.
    box->setScale(0);
    cover(*box, area);
    EXPECT_THAT(box->bounds(), IsAbout(Rect{-40, 10, 200, 100}));

    // No scale turns 0 into 100, so the quad has to take a new size.
    const auto empty = make<Quad>(0, 0);
    stretchOver(*empty, area);
    EXPECT_THAT(empty->bounds(), IsAbout(area));
}

TEST_F(DisplayTreeTest, ObjectsHearOfTheirComingAndGoing) {
    std::vector<std::string_view> heard;
    for (const auto& event : {Sprite::ADDED, Sprite::REMOVED, Sprite::ADDED_TO_STAGE, Sprite::REMOVED_FROM_STAGE}) {
        observer->listen(*box, event, [&heard, event] { heard.push_back(event.name); });
    }
    panel->addChild(make<Sprite>());
    // Adding a child that is already there moves it to the end and sends no event.
    panel->addChild(box);
    EXPECT_EQ(panel->childIndex(*box), 1);
    EXPECT_THAT(heard, ElementsAre());

    // Takes the box off the stage but leaves it in the panel. It hears that it is removed only
    // when the stage takes it over in the next step.
    panel->removeFromParent();
    stage().addChild(box);
    EXPECT_THAT(heard, ElementsAre("removedFromStage", "removed", "added", "addedToStage"));
    EXPECT_THROW(panel->addChild(panel), std::logic_error);
}

TEST_F(DisplayTreeTest, AHandlerMayDisposeTheViewThatItIsIn) {
    // Collects first, so that leftovers are not in the count.
    const std::size_t objects = (Object::collect(), Object::liveCount());
    auto popup = make<Sprite>();
    const Weak<Quad> first = popup->addChild(make<Quad>(5, 5));
    const Weak<Quad> second = popup->addChild(make<Quad>(5, 5));
    // Disposes the popup while its children are still being told that they reached the stage, with
    // the second one yet to come.
    first->listen(*first, Sprite::ADDED_TO_STAGE, [&] { popup->dispose(); });
    stage().addChild(popup);
    popup = nullptr;
    Object::collect();

    EXPECT_FALSE(second);
    EXPECT_EQ(stage().numChildren(), 1);
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(DisplayTreeTest, TouchesFindTheTopmostObjectThatTakesThem) {
    const auto cover = panel->addChild(make<Quad>(40, 20));
    // Being invisible through alpha does not stop an object from taking touches; being hidden
    // does.
    cover->setAlpha(0);
    EXPECT_EQ(stage().hitTest({30, 5}), cover);
    const auto window = clip(*cover, {0, 0, 20, 20});
    EXPECT_EQ(stage().hitTest({30, 5}), box);
    // The window now spans 15 to 35 and lets the point at 30 through again.
    window->setX(15);
    EXPECT_EQ(stage().hitTest({30, 5}), cover);
    cover->setVisible(false);
    EXPECT_EQ(stage().hitTest({30, 5}), box);
    panel->setTouchable(false);
    // With nothing else to take the touch, the stage itself is found.
    EXPECT_EQ(stage().hitTest({30, 5}), &stage());
}

TEST_F(DisplayTreeTest, ATouchStaysWithWhatItBeganOn) {
    std::vector<TouchPhase> phases;
    recordTouches(*panel, phases);
    auto& pointer = stage().pointer();
    pointer.move({5, 5});
    pointer.press({5, 5});
    // Far outside the panel, but the touch began there, so the panel hears the move and the end.
    // The hover ends with the first move after the release.
    pointer.move({200, 5});
    pointer.release({200, 5});
    pointer.move({201, 5});
    EXPECT_THAT(phases, ElementsAre(HOVER, BEGAN, MOVED, ENDED, HOVER_ENDED));
}

TEST_F(DisplayTreeTest, ATouchOutlivesItsTarget) {
    std::vector<TouchPhase> onBox;
    std::vector<TouchPhase> onPanel;
    recordTouches(*box, onBox);
    recordTouches(*panel, onPanel);
    stage().pointer().press({5, 5});
    // The box hears that its touch is cancelled, while the panel above it goes on hearing the same
    // touch.
    box->removeFromParent();
    stage().pointer().move({6, 5});
    panel->dispose();
    panel = nullptr;
    Object::collect();
    // Both objects that the touch began on are gone, and the release must cope with that.
    stage().pointer().release({6, 5});

    EXPECT_THAT(onBox, ElementsAre(BEGAN, CANCELLED));
    EXPECT_THAT(onPanel, ElementsAre(BEGAN, MOVED));
}

TEST_F(DisplayTreeTest, ACardShowsItsBackFromTheMomentThatItIsSeenEdgeOn) {
    const auto tilt = panel->addChild(make<Sprite3D>());
    const auto flip = tilt->addChild(make<Sprite3D>());
    const auto face = flip->addChild(make<Quad>(Rect{-20, -30, 40, 60}));
    // Tilted and moved aside, the card may be seen edge-on at another angle than 90 degrees, so
    // the test goes by the outline on the stage.
    tilt->setPosition(420, 100);
    tilt->setRotationX(radians(-40));
    for (int degrees = 0; degrees <= 180; degrees += 5) {
        flip->setRotationY(radians(degrees));
        const Point origin = face->localToGlobal({0, 0});
        const Point across = face->localToGlobal({40, 0}) - origin;
        const Point down = face->localToGlobal({0, 60}) - origin;
        // The cross product of the top and left edges turns negative once the outline is mirrored.
        const bool isMirrored = across.x * down.y < across.y * down.x;
        EXPECT_EQ(flip->cameraPosition().z > 0, isMirrored) << degrees;
        EXPECT_EQ(stage().hitTest(face->localToGlobal({39, 1})), face) << degrees;
    }
}

TEST_F(DisplayTreeTest, OnlyAChangeThatCanBeSeenAsksForAFrame) {
    const auto window = clip(*box, {0, 0, 10, 10});
    EXPECT_TRUE(takeRedraw());
    // Neither step changes anything: x is 0 already, and the box is centred in its own bounds.
    box->setX(0);
    centreIn(*box, box->bounds());
    EXPECT_FALSE(takeRedraw());
    window->setScaleX(0.5);
    EXPECT_TRUE(takeRedraw());

    panel->setAlpha(0);
    // Fading out is still a visible change. What happens inside the faded panel is not, until it
    // is shown again.
    EXPECT_TRUE(takeRedraw());
    panel->setX(3);
    box->setColour(0xFF0000);
    EXPECT_FALSE(takeRedraw());
    panel->setAlpha(1);
    EXPECT_TRUE(takeRedraw());
}

} // namespace
} // namespace fennimar

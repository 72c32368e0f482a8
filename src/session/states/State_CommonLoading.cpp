/*
 * Builds the picture and the pulsing dot that the loading states have in common, over the
 * preloader background. The dot's scale and direction are kept in a `Pulse` outside the state,
 * written by the running tween and read when the next state makes its dot.
 */
#include "session/states/State_CommonLoading.h"

#include "platform/display/Layout.h"
#include "platform/motion/Clock.h"
#include "shell/Kernel.h"
#include "shell/backgrounds/BackgroundManager.h"
#include "shell/backgrounds/PreloaderBackground.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

// Shares of the stage's height: the picture ends at 0.1553 + 0.5747 = 0.73, clear of the dot
// around 0.85.
constexpr double PICTURE_TOP = 0.1553;
constexpr double PICTURE_HEIGHT = 0.5747;
constexpr double DOT_CENTRE = 0.85;
constexpr double DOT_SIZE = 0.05;

constexpr double DOT_SHRUNK = 0.2;
constexpr double SWING_SECONDS = 0.8;
constexpr double FADE_SECONDS = 0.25;

/// It outlives the states, so that each one's dot goes on from where the last one's stopped.
struct Pulse {
    double currentLoadingCircleScale = 1;
    bool isShrinking = true;
};

Ref<Image> makePicture() {
    const auto picture = Kernel::image(Resource::GFX_PRELOADER2_BG);
    fitHeight(*picture, PICTURE_HEIGHT * Kernel::stageHeight);
    place(*picture, {Kernel::stageWidth / 2, PICTURE_TOP * Kernel::stageHeight}, Anchor::TOP);
    return picture;
}

Ref<Sprite> makePulsingDot() {
    const double side = DOT_SIZE * Kernel::stageHeight;
    const auto dot = make<Sprite>();
    // Laid around the sprite's origin, so that the dot shrinks towards its centre. A stage 600
    // units high gives a side of 30, from -15 to 15.
    stretchOver(*dot->addChild(Kernel::image(Resource::GFX_PRELOADER2_CIRCLE)), {-side / 2, -side / 2, side, side});
    dot->setPosition({Kernel::stageWidth / 2, DOT_CENTRE * Kernel::stageHeight});

    Pulse& pulse = perRun<Pulse>();
    // A dot left at 0.6 while shrinking starts again at 0.6 and heads for 0.2.
    dot->setScale(pulse.currentLoadingCircleScale);
    clock()
        .tween(*dot, SWING_SECONDS)
        .to(SCALE, pulse.isShrinking ? DOT_SHRUNK : 1)
        .repeat(Animation::FOREVER)
        .reverse()
        .onUpdate([&pulse, &dot = *dot] { pulse.currentLoadingCircleScale = dot.scaleX(); })
        .onRepeat([&pulse] { pulse.isShrinking = !pulse.isShrinking; });
    return dot;
}

} // namespace

void State_CommonLoading::init() {
    BackgroundManager::Instance().switchBackground(make<PreloaderBackground>());
    addChild(makePicture());
    addChild(makePulsingDot());

    // Subclasses must set the flag before this runs, for instance in their constructor.
    if (!_showLogoFirst) return;
    setAlpha(0);
    clock().tween(*this, FADE_SECONDS).to(ALPHA, 1).ease(EASE_OUT);
}

} // namespace fennimar

/*
 * Loads the loading screen's pictures, then builds the theme and passes it to `State_Preloader2`,
 * which completes it with textures.
 */
#include "session/states/State_Preloader.h"

#include <fmt/core.h>

#include "platform/display/AssetStore.h"
#include "platform/motion/Clock.h"
#include "session/states/State_Preloader2.h"
#include "shell/Kernel.h"
#include "shell/StateManager.h"
#include "style/Theme.h"

namespace fennimar {

void State_Preloader::init() {
    Kernel::assets().enqueue(fmt::format("assets/gfx/{}x/preloader2", Kernel::scaleFactor));
    Kernel::assets().loadQueue(guarded(&State_Preloader::onProgress));
}

void State_Preloader::onProgress(double progress) {
    if (progress < 1) return;

    const auto theme = make<Theme>();
    Instances::keep(*theme);
    listen(*theme, Theme::COMPLETE, [this, theme] {
        // Leaves the switch to the clock, so that the state is not replaced in the middle of the
        // theme's own event.
        clock().after(0, guarded([theme] { StateManager::Instance().switchState(make<State_Preloader2>(theme)); }));
    });
    // Comes after `listen`, or a COMPLETE raised within the call would be lost.
    theme->initialize();
}

} // namespace fennimar

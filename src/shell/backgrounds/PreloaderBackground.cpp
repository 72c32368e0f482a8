/*
 * Covers the whole stage with the loading picture as soon as the background is built.
 */
#include "shell/backgrounds/PreloaderBackground.h"

#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "style/Resource.h"

namespace fennimar {

void PreloaderBackground::init() {
    cover(*addChild(Kernel::image(Resource::GFX_LOADING_BG)), Kernel::stageArea());
}

} // namespace fennimar

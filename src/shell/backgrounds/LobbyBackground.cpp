/*
 * Fills the whole stage with a single picture, scaled to cover it whatever the screen's shape.
 */
#include "shell/backgrounds/LobbyBackground.h"

#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "style/Resource.h"

namespace fennimar {

void LobbyBackground::init() {
    cover(*addChild(Kernel::image(Resource::GFX_BACKGROUND)), Kernel::stageArea());
}

} // namespace fennimar

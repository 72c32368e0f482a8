/*
 * Holds at most one background as its child, disposing the old one before the new one is built.
 */
#include "shell/backgrounds/BackgroundManager.h"

namespace fennimar {

void BackgroundManager::switchBackground(Ref<BaseBackground> background) {
    if (background == currentBackground()) return;
    disposeChildren();
    if (!background) return;
    background->init();
    addChild(background);
}

} // namespace fennimar

/*
 * Starts the application, leaves its state for none, then loads the assets and sets up the theme,
 * both for a new test and after `showOn` has powered on another device.
 */
#include "tests/support/ViewTest.h"

#include "shell/StateManager.h"
#include "style/Theme.h"

namespace fennimar {

ViewTest::ViewTest(const DeviceProfile& device) : ApplicationTest(device) {
    startBare();
}

void ViewTest::showOn(const DeviceProfile& device) {
    powerOn(device);
    startBare();
}

void ViewTest::startBare() {
    start();
    StateManager::Instance().switchState(nullptr);
    loadAssetsInto(Kernel::assets());

    const auto theme = make<Theme>();
    theme->initialize();
    theme->initializeTextures();
}

} // namespace fennimar

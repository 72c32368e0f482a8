#pragma once

#include "shell/Kernel.h"
#include "shell/popups/PopupManager.h"
#include "tests/support/ApplicationTest.h"

namespace fennimar {

/// The application's root with its assets and theme loaded, but in no state and not logged in: a place to show one
/// view, popup or banner by itself.
class ViewTest : public ApplicationTest {
protected:
    explicit ViewTest(const DeviceProfile& device = DESKTOP);

    /// Starts again, on another device.
    void showOn(const DeviceProfile& device);

    static PopupManager& popups() { return PopupManager::Instance(); }

    /// Pushes a new `Popup`, and lets it lay itself out.
    template <class Popup, class... Arguments>
    Ref<Popup> open(Arguments&&... arguments) {
        auto popup = make<Popup>(std::forward<Arguments>(arguments)...);
        popups().push(popup);
        nextFrame();
        return popup;
    }

private:
    void startBare();
};

} // namespace fennimar

#pragma once

#include <optional>
#include <string>

#include "shell/popups/PopupManager.h"
#include "social/profile/Popup_Profile.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {

/// Ann in the lobby, and Bob online as well.
class ProfileFixture : public OnlineTest {
protected:
    explicit ProfileFixture(const DeviceProfile& device = DESKTOP) : OnlineTest(device) {}

    void SetUp() override {
        ann = enterLobby("Ann");
        bob.emplace(local, "Bob");
    }

    /// Both leave time for the server's answers.
    void openProfile(server::AccountId id) {
        Popup_Profile::open(std::to_string(id));
        wait(0.5);
    }
    void press(std::string_view wanted, Where where = Where::current()) {
        tap(wanted, where);
        wait(0.5);
    }

    /// Leaves out the lobby behind it.
    static ScreenReader profile() { return screen(*PopupManager::Instance().getType<Popup_Profile>()); }
    static bool shows(std::string_view wanted) { return profile().find(wanted).has_value(); }

    server::Relations& relations() { return local.context().relations; }

    server::AccountId ann = 0;
    std::optional<server::ScriptedPlayer> bob;
};

} // namespace fennimar

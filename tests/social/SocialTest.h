#pragma once

#include "platform/kit/Button.h"
#include "platform/services/SandboxSocialNetwork.h"
#include "shell/popups/PopupManager.h"
#include "tests/support/AtTableTest.h"

namespace fennimar {

/// A player on a phone, who has yet to sign in: as a guest with `enterLobby`, or through the social network.
class SocialTest : public AtTableTest {
protected:
    SocialTest() : AtTableTest(PHONE) {}
    void SetUp() override {}

    void enterLobbyAsMember() {
        ignoredCommands.insert({"gDC", "cMB", "gSGAD"});
        start();
        waitAndTap("Facebook Login");
        waitUntil(isInLobby);
        wait(1);
    }

    static SandboxSocialNetwork& network() { return *as<SandboxSocialNetwork>(&socialNetwork()); }

    /// Lets the server answer, too.
    void tapAndWait(std::string_view wanted, Where where = Where::current()) {
        tap(wanted, where);
        wait(0.5);
    }

    /// Whether the button that shows this text or picture takes taps.
    static bool isEnabled(std::string_view wanted, const ScreenReader& reader = screen()) {
        const auto sighting = reader.find(wanted);
        for (DisplayObject* part = sighting ? sighting->object : nullptr; part; part = part->parent()) {
            if (const auto* button = as<Button>(part)) return button->isEnabled();
        }
        ADD_FAILURE() << "No button shows " << wanted << " among " << reader.summary();
        return false;
    }
};

} // namespace fennimar

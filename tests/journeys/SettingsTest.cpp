/*
 * Opens the settings panel from the lobby or at a table, works its switches and buttons by their
 * labels or pictures, and checks the outcome on screen, in `UserData` and in the stored
 * `user.txt`. Several tests restart or sign in again midway, because what matters is what outlasts
 * the session: settings stay with their player, a guest's logout wipes the stored player, and
 * signing in through Facebook keeps the account.
 */
#include <algorithm>

#include "lobby/Popup_Settings.h"
#include "platform/runtime/storage/Storage.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "session/states/State_AutoLogin.h"
#include "shell/popups/PopupManager.h"
#include "social/support/Popup_Support.h"
#include "style/Resource.h"
#include "tests/lobby/LobbyTest.h"
#include "ui/controls/ToggleSwitch.h"

namespace fennimar {

namespace {

using namespace Resource;
using States = std::vector<bool>;

class Settings : public LobbyTest {
protected:
    using LobbyTest::LobbyTest;

    void open() { tap(GFX_BOTTOM_BAR_SETTINGS_BUTTON); }

    /// From the top down.
    static States switches() {
        // Read from the screen, not from `UserData`, so a comparison also catches a switch drawn
        // in the wrong state.
        States states;
        for (const ToggleSwitch* toggle : allShown<ToggleSwitch>()) states.push_back(toggle->isSelected());
        return states;
    }
};

class SettingsOnAPhone : public Settings {
protected:
    SettingsOnAPhone() : Settings(PHONE) {}
};

TEST_F(Settings, EachIsKeptOverARestart) {
    // The starting states, in the same order as the labels. Flips add up from row to row: after
    // "Sound" the switches read true, false, true, true, so a restart that loses an earlier change
    // is caught too.
    States expected{false, true, true, true};
    const char* const labels[] = {"Facebook", "Sound", "Chat Bubbles", "Vibrate"};
    open();
    EXPECT_TRUE(sees(std::to_string(ownId())));
    for (std::size_t row = 0; row < expected.size(); ++row) {
        tap(labels[row]);
        expected[row].flip();
        restartIntoLobby();
        open();
        EXPECT_EQ(switches(), expected) << labels[row];
    }
}

TEST_F(Settings, AGuestIsAskedBeforeLoggingOutForgetsThePlayerAndTheSettings) {
    open();
    // Index 1 is the sound switch. It is turned off here so that the next player's settings can be
    // told from Ann's.
    tap(*allShown<ToggleSwitch>().at(1));
    EXPECT_FALSE(UserData::Instance().soundEnabled());
    tap("Logout");
    EXPECT_TRUE(sees("deletes this guest account for good"));
    // Declining must leave both the session and the stored player untouched.
    tap("No");
    wait(1);
    EXPECT_TRUE(isInLobby());
    EXPECT_TRUE(storage().exists("user.txt"));
    EXPECT_TRUE(sees("Logout"));

    tap("Logout");
    tap("Yes");
    waitFor("Facebook Login");
    EXPECT_FALSE(storage().exists("user.txt"));

    storeGuest("Bea");
    State_AutoLogin::enter();
    waitFor("Bea");
    open();
    // Bea starts with sound on, although Ann had turned it off.
    EXPECT_EQ(switches(), (States{false, true, true, true}));
}

TEST_F(Settings, AtATableThereIsNoLogoutAndTheOpenerHearsOfTheClosing) {
    watch(emptyTable());
    int closings = 0;
    for (const bool byCross : {true, false}) {
        PopupManager::Instance().push(make<Popup_Settings>([&closings] { ++closings; }));
        // This point lies on the panel, so the tap must not close it; the one at 0.3 across falls
        // beside it and does.
        tap(at(0.9, 0.78));
        EXPECT_TRUE(sees("Vibrate"));
        EXPECT_FALSE(sees("Logout"));
        byCross ? tap(GFX_COMMON_CROSS) : tap(at(0.3, 0.5));
        EXPECT_FALSE(shown<Popup_Settings>());
    }
    // One call for the cross and one for the tap beside the panel.
    EXPECT_EQ(closings, 2);
}

TEST_F(Settings, SupportOpensAboveThePanel) {
    open();
    tap(GFX_SETTINGS_SUPPORT_ICON);
    EXPECT_TRUE(PopupManager::Instance().containsType<Popup_Support>());
    EXPECT_TRUE(PopupManager::Instance().containsType<Popup_Settings>());
}

TEST_F(Settings, WithoutTheSocialNetworkTheSignInPromptSignsNobodyOut) {
    tap(GFX_BOTTOM_BAR_FACEBOOK_BUTTON);
    tapAndWait("Yes");
    EXPECT_TRUE(isInLobby());
    EXPECT_EQ(SessionManager::Instance().userId(), std::to_string(ownId()));
}

TEST_F(SettingsOnAPhone, AMemberLogsOutWithoutBeingAsked) {
    tap(GFX_BOTTOM_BAR_FACEBOOK_BUTTON);
    tap("Yes");
    // The lobby may still be showing when the wait begins, so being there is not enough by itself.
    waitUntil([] { return isInLobby() && SessionManager::Instance().isFacebookUser(); });
    open();
    tap("Logout");
    waitFor("Facebook Login");
    EXPECT_FALSE(storage().exists("user.txt"));
}

TEST_F(SettingsOnAPhone, AGuestWhoWantsToShareIsLedToSignInAndKeepsTheAccount) {
    const server::AccountId guest = ownId();
    open();
    tap("Facebook");
    tap("Cancel");
    // Cancelling the sign-in must leave the share switch off.
    EXPECT_FALSE(switches().at(0));

    tap("Facebook");
    tap("Sign In With Facebook");
    tap("Yes");
    waitUntil([] { return isInLobby() && SessionManager::Instance().isFacebookUser(); });
    EXPECT_EQ(ownId(), guest);
    EXPECT_FALSE(sees(GFX_BOTTOM_BAR_FACEBOOK_BUTTON));

    open();
    // Signing in has turned sharing on, so the first tap turns it off and the second on again.
    tap("Facebook");
    EXPECT_FALSE(UserData::Instance().facebookShare());
    tap("Facebook");
    EXPECT_TRUE(UserData::Instance().facebookShare());

    tap(GFX_COMMON_CROSS);
    // The flag is changed directly, without a logout, and the lobby must bring its button back by
    // the next frame.
    SessionManager::Instance().setIsFacebookUser(false);
    nextFrame();
    EXPECT_TRUE(boundsOf(GFX_BOTTOM_BAR_FACEBOOK_BUTTON).contains(at(0.5, 0.93)));
}

} // namespace

} // namespace fennimar

/*
 * Taps through the strip of buttons at the table and checks what each opens, switches or leaves
 * alone. Buttons are found by their picture, and a button that is off has a picture of its own, so
 * the name of the picture also tells the state. The tests first watch a table, then scroll the
 * strip to a button and tap it. Settings are read from the shared `UserData`, and web pages from
 * the recorded addresses.
 */
#include "lobby/Popup_Settings.h"
#include "rewards/jackpots/Popup_Jackpots.h"
#include "session/UserData.h"
#include "shell/Config.h"
#include "shell/popups/PopupManager.h"
#include "social/invites/Popup_InviteFriends.h"
#include "social/leaderboard/Popup_Leaderboard.h"
#include "social/support/Screen_Support_Chips.h"
#include "social/support/Screen_Support_Features.h"
#include "style/Resource.h"
#include "table/bar/GameBottomBar.h"
#include "table/side/Popup_Screenshot.h"
#include "table/side/chat/Popup_ChatPlayer.h"
#include "table/side/king/Popup_TableKing.h"
#include "table/side/mute/Popup_MuteUsers.h"
#include "table/side/scenery/Popup_DealersAndTables.h"
#include "table/strip/BottomBarButtons.h"
#include "tests/table/side/SidePanelTest.h"

namespace fennimar {

using namespace Resource;

namespace {

class ButtonStrip : public SidePanelTest {
protected:
    static BottomBarButtons& strip() { return GameBottomBar::Instance().bottomBarButtons(); }

    // Taps the button with this picture, expects a `View` on screen and closes it again. The
    // closing matters, because an open panel keeps the other buttons off and the next call could
    // not tap its own.
    template <class View>
    void expectOpens(std::string_view picture, bool isPanel) {
        SCOPED_TRACE(picture);
        tapInStrip(picture);
        wait(0.5);
        EXPECT_TRUE(shown<View>());
        // A panel closes by a tap in the middle of the screen. Anything else is taken from the
        // popups directly.
        if (isPanel) return tap(at(0.5, 0.5));
        PopupManager::Instance().pop();
    }
};

TEST_F(ButtonStrip, EachButtonOpensWhatItShows) {
    watch(emptyTable());
    // These two buttons have a state of their own and must be on before they open anything.
    strip().setTableKingButtonState(true);
    strip().setScreenShotButtonState(true);

    expectOpens<Popup_ChatPlayer>(GFX_TABLE_MENU_PLAYER_CHAT, true);
    expectOpens<Popup_ChatDealer>(GFX_TABLE_MENU_DEALER_CHAT, true);
    expectOpens<Popup_Leaderboard>(GFX_TABLE_MENU_LEADERBOARD, false);
    expectOpens<Popup_MuteUsers>(GFX_TABLE_MENU_MUTE, true);
    expectOpens<Popup_InviteFriends>(GFX_TABLE_MENU_INVITE_FRIENDS, false);
    expectOpens<Popup_TableKing>(GFX_TABLE_MENU_TABLE_KING, true);
    expectOpens<Popup_DealersAndTables>(GFX_TABLE_MENU_TABLE_DEALER, true);
    expectOpens<Popup_Jackpots>(GFX_TABLE_MENU_JACKPOT, false);
    expectOpens<Screen_Support_Chips>(GFX_TABLE_MENU_CHIPS, false);
    expectOpens<Screen_Support_Features>(GFX_TABLE_MENU_FAQ, false);
    expectOpens<Popup_Screenshot>(GFX_TABLE_MENU_SCREENSHOT, true);
    expectOpens<Popup_Settings>(GFX_TABLE_MENU_SETTINGS, true);

    tapInStrip(GFX_TABLE_MENU_LIKE_YOLT);
    tapInStrip(GFX_TABLE_MENU_LIKE_THE_VESKO);
    // The two like buttons open no popup but a page each, recorded in the order of the taps.
    EXPECT_EQ(recorded.openedAddresses, (std::vector{Config::YOLT_FAN_PAGE, Config::VESKO_FAN_PAGE}));
}

TEST_F(ButtonStrip, ADragScrollsItAndOpensNothing) {
    watch(emptyTable());
    const Point start = boundsOf(GFX_TABLE_MENU_LEADERBOARD).centre();
    // Pulls the strip to the left edge at the same height. The drag begins on the leaderboard's
    // button, which must not take its end for a tap.
    drag(start, {0, start.y});
    wait(1);
    EXPECT_FALSE(sees(GFX_TABLE_MENU_PLAYER_CHAT));
    EXPECT_EQ(PopupManager::Instance().numChildren(), 0);
}

TEST_F(ButtonStrip, APanelKeepsTheOtherButtonsOffUntilItCloses) {
    watch(emptyTable());
    strip().setTableKingButtonState(false);
    scrollStripTo(GFX_TABLE_MENU_TABLE_KING_DISABLED);
    tap(GFX_TABLE_MENU_MUTE);
    // The change comes while the mute panel is open, so it is only remembered: the button keeps
    // its disabled picture, and the mute button alone stays on.
    strip().setTableKingButtonState(true);
    nextFrame();
    EXPECT_TRUE(sees(GFX_TABLE_MENU_MUTE));
    EXPECT_TRUE(sees(GFX_TABLE_MENU_TABLE_KING_DISABLED));

    // A tap on a disabled button closes the panel and does not open the invitations. The buttons
    // then come back, the table king with the state it was given meanwhile.
    tap(GFX_TABLE_MENU_INVITE_FRIENDS_DISABLED);
    EXPECT_EQ(PopupManager::Instance().numChildren(), 0);
    EXPECT_TRUE(sees(GFX_TABLE_MENU_INVITE_FRIENDS));
    EXPECT_TRUE(sees(GFX_TABLE_MENU_TABLE_KING));
    // The screenshot button was never switched on here, so closing the panel must not enable it
    // along with the others.
    scrollStripTo(GFX_TABLE_MENU_SCREENSHOT_DISABLED);
}

TEST_F(ButtonStrip, TheTogglesSwitchTheirSettingsAndTheNextTableFindsItAtRestAndInStep) {
    UserData& settings = UserData::Instance();
    watch(emptyTable());
    tapInStrip(GFX_TABLE_MENU_SOUND_ON);
    tapInStrip(GFX_TABLE_MENU_TABLE_LIGHT_ON);
    EXPECT_FALSE(settings.soundEnabled());
    EXPECT_FALSE(settings.tableLightEnabled());
    EXPECT_TRUE(sees(GFX_TABLE_MENU_SOUND_OFF));
    EXPECT_TRUE(sees(GFX_TABLE_MENU_TABLE_LIGHT_OFF));

    // Leaves a panel open and its buttons disabled when the next table comes.
    tapInStrip(GFX_TABLE_MENU_MUTE);
    // Both settings change behind the strip's back, so the pictures are out of step until the next
    // table is watched.
    settings.setSoundEnabled(true);
    settings.setTableLightEnabled(true);
    watch(local.table("Soho"));
    // These two scrolls are the check itself: they look for the enabled pictures, which the strip
    // shows only if it has read the settings again and no panel holds it.
    scrollStripTo(GFX_TABLE_MENU_SOUND_ON);
    scrollStripTo(GFX_TABLE_MENU_TABLE_LIGHT_ON);
}

} // namespace

} // namespace fennimar

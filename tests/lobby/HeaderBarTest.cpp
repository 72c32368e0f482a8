/*
 * Checks the bar above the lobby: the player's own data, the badge for unread messages and the two
 * recurring effects on it. Counts are pushed as raw text to test the badge, while the requests for
 * them are counted among the commands sent.
 */
#include "platform/motion/Clock.h"
#include "server/core/Context.h"
#include "session/UserData.h"
#include "shell/pictures/FlagButton.h"
#include "shell/popups/PopupManager.h"
#include "social/pickers/Popup_FlagSelect.h"
#include "social/profile/Popup_Profile.h"
#include "style/Resource.h"
#include "tests/lobby/LobbyTest.h"

namespace fennimar {

namespace {

using Header = LobbyTest;

TEST_F(Header, ShowsThePlayersOwnProfileAndOpensIt) {
    for (const char* text : {"Ann", "Level: 01", "$50 K", "B10"}) EXPECT_TRUE(sees(text));

    // The 50,000 chips at the start and 99,875 more make 149,875, shown as $149.875 K. The bar has
    // 61 seconds to show it.
    local.context().accounts.credit(ownId(), 99'875);
    waitFor("$149.875 K", 61);

    tap(*shown<FlagButton>());
    EXPECT_TRUE(shown<Popup_FlagSelect>());
    PopupManager::Instance().pop();
    tap("Level: 01");
    EXPECT_TRUE(shown<Popup_Profile>());
}

TEST_F(Header, TheBadgeCountsUnreadMessagesUpTo99AsTheServerWritesThem) {
    // Text that is not a number, zero and negative numbers give no badge, and 1e30 counts as more
    // than 99. A number up to 99 keeps its spelling, so "05" stays "05".
    const std::pair<const char*, const char*> cases[] = {{"1", "1"},   {"0", ""},       {"99", "99"},
                                                         {"x", ""},    {"100", "99+"},  {"-3", ""},
                                                         {"05", "05"}, {"1e30", "99+"}, {"", ""}};
    for (const auto& [unread, badge] : cases) {
        push("rMC", unread);
        EXPECT_EQ(screen().count(Resource::GFX_HEADER_BAR_MESSAGE_COUNT_BG), *badge ? 1 : 0) << unread;
        EXPECT_TRUE(!*badge || screen().count(badge) == 1) << unread;
    }
}

TEST_F(Header, AsksForTheCountEachMinuteAndAtOnceAfterAReconnection) {
    wait(60);
    // One request on entering the lobby and one a minute later; the reconnection below adds the
    // third without waiting for the next minute.
    EXPECT_EQ(sent("gMC").size(), 2U);

    cutLink();
    waitAndTap("Reconnect");
    waitUntil(isInLobby);
    wait(1);
    EXPECT_EQ(sent("gMC").size(), 3U);
    push("rMC", 42);
    EXPECT_TRUE(sees("42"));
}

TEST_F(Header, TheShineAndTheGlitchKeepTheirRhythmAtATable) {
    const auto shopWidth = [this] { return boundsOf(Resource::GFX_HEADER_BAR_SHOP).width; };
    const double atRest = shopWidth();
    // Measures from one occurrence to the next, since the first may come at any moment. The check
    // after 2 seconds makes sure that the effect has ended and is not counted twice. The limit of
    // 40 seconds lies above both periods tested.
    const auto secondsBetween = [this](const std::function<bool()>& happens) {
        waitUntil(happens, 40);
        const double first = clock().now();
        wait(2);
        EXPECT_FALSE(happens());
        waitUntil(happens, 40);
        return clock().now() - first;
    };
    watch(emptyTable());
    // Quarter-second frames shorten the long waits, and the tolerance of 0.5 allows for two of
    // them.
    frameTime = 0.25;

    EXPECT_NEAR(secondsBetween([&] { return !isEquivalent(shopWidth(), atRest); }), 31, 0.5);
    EXPECT_NEAR(secondsBetween([] { return screen().count(Resource::GFX_HEADER_SHINE) > 0; }), 21, 0.5);
}

} // namespace

} // namespace fennimar

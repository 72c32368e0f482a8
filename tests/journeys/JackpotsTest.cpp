/*
 * Plays the lotto and the progressive jackpot from the player's side, on a phone layout. The tests
 * push server messages, act through what the screen shows, and then compare the chips, the
 * countdown and the commands that the client sent. Time passes only in frames of frameTime
 * seconds, so a wait costs fewer steps when that value is larger.
 */
#include "rewards/jackpots/Popup_Jackpots.h"
#include "rewards/jackpots/ZadirIvovuHelper.h"
#include "session/UserData.h"
#include "shell/popups/PopupManager.h"
#include "tests/support/AtTableTest.h"

namespace fennimar {

namespace {

constexpr double LOTTO_INTERVAL = 600;

class JackpotsTest : public AtTableTest {
protected:
    JackpotsTest() : AtTableTest(PHONE) { frameTime = 0.1; }

    void openPanel() {
        PopupManager::Instance().push(make<Popup_Jackpots>());
        nextFrame();
    }
};

TEST_F(JackpotsTest, AtATableTheLottosBannerPaysOutAndTheNextCountdownBegins) {
    watch(emptyTable());
    local.advance(LOTTO_INTERVAL);
    push("rLC", 3);
    // The pushed countdown is 3 seconds, so the button must be missing after 2 and appear within
    // the next 2.
    wait(2);
    EXPECT_FALSE(sees("Claim Now"));
    waitFor("Claim Now", 2);
    wait(1);
    tap("Claim Now");
    waitFor("Lucky Lotto Win");
    EXPECT_FALSE(sees("Share"));
    tap("OK");
    wait(1);
    EXPECT_EQ(UserData::Instance().chipCount(), 50'000 + sent("aLW").at(0)["amount"].number());
    EXPECT_NEAR(ZadirIvovuHelper::Instance().currentTime(), LOTTO_INTERVAL, 3);
}

TEST_F(JackpotsTest, ALottoThatCameDueInTheLobbyIsClaimedFromTheTablesBadge) {
    push("rLC", 0);
    tap("main/bottom_bar/Jackpot_Btn");
    wait(2);
    EXPECT_TRUE(sees("ROOM ONLY"));
    EXPECT_FALSE(sees("Claim Now"));
    local.advance(LOTTO_INTERVAL);

    watch(emptyTable());
    openPanel();
    tap("00:00");
    EXPECT_TRUE(sent("sCL").empty());
    waitAndTap("CLAIM");
    waitAndTap("OK");
    // The new countdown starts from 600 seconds, and five seconds later 595 are left, which reads
    // 09:55.
    waitFor("09:55");
}

TEST_F(JackpotsTest, TheLottoGoesOnWhenItsPopupIsSweptAwayButNotAtSignOut) {
    // Counts are taken relative to this one because the client may have asked before the test
    // began.
    const std::size_t asked = sent("gLC").size();
    push("rLW", 500);
    watch(emptyTable());
    EXPECT_EQ(sent("gLC").size(), asked + 1);

    push("rLW", 500);
    push("rLW", 750);
    ZadirIvovuHelper::Instance().dispose();
    wait(1);
    EXPECT_FALSE(sees("Lucky Lotto Win"));
    EXPECT_EQ(sent("gLC").size(), asked + 1);
}

TEST_F(JackpotsTest, TheTickerGrowsToItsEndAndAsksAgainAfterARoundThatIsOver) {
    // The local server must stay silent here, or its own figures would mix with the pushed ones.
    ignoredCommands.insert("gPJT");
    openPanel();
    push("rPJT", 112, 110, 150, 100, 1);
    // This second message must not replace the running round: the ticker still starts at $1.500 K
    // and ends at $1.650 K.
    push("rPJT", 999, 500, 7, 100, 2);
    EXPECT_TRUE(sees("$1.500 K"));
    wait(1.2);
    EXPECT_TRUE(sees("$1.650 K"));
    wait(5);
    EXPECT_TRUE(sees("$0.000"));
    EXPECT_EQ(sent("gPJT").size(), 1U);

    push("rPJT", 100, 110, 150, 0, 1);
    wait(3.5);
    EXPECT_TRUE(sees("$0.000"));
    EXPECT_EQ(sent("gPJT").size(), 2U);

    tap("PROGRESSIVE JACKPOT");
    EXPECT_TRUE(sees("secret countdown clock"));
}

TEST_F(JackpotsTest, OnlyThePlayersOwnJackpotPaysAndCanBeShared) {
    UserData::Instance().setFacebookShare(true);
    // Long frames make the wait for a draw cheap, while taps on popups go back to short ones.
    frameTime = 2;
    for (;;) {
        waitFor("Progressive Jackpot Win", 6000);
        if (sees("You have won")) break;
        EXPECT_FALSE(sees("Share"));
        EXPECT_EQ(UserData::Instance().chipCount(), 50'000);
        frameTime = 0.1;
        tap("OK");
        frameTime = 2;
    }
    frameTime = 0.1;
    EXPECT_GT(UserData::Instance().chipCount(), 50'000);
    tap("Share");
    waitFor("Shared");
}

} // namespace

} // namespace fennimar

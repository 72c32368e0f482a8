/*
 * Sends admin pushes from the test server to a signed-in client and checks which popups and
 * banners appear and what the client sends back. The fixture signs in before each test and keeps
 * the account id in own, so that a push can name the player or somebody else. Answers are read
 * from the record of sent commands, which grows through a test, so later checks also see earlier
 * taps.
 */
#include "session/pushes/Notification_FriendRequest.h"
#include "session/pushes/Popup_GameDisconnect.h"
#include "session/pushes/Popup_SupportDisconnect.h"
#include "shell/banners/NotificationManager.h"
#include "shell/popups/PopupManager.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {
namespace {

using testing::ElementsAre;

class Pushes : public OnlineTest {
protected:
    void SetUp() override { own = enterLobby(); }

    void pushAdmin(std::string_view type, const std::string& data, server::AccountId to = 0) {
        push("sADM", "Notice", "Back soon", type, 1, to, data);
        wait(0.6);
    }

    static int popupCount() { return PopupManager::Instance().numChildren(); }

    server::AccountId own = 0;
};

TEST_F(Pushes, EachTypeShowsItsText) {
    struct Case {
        const char* type;
        std::string data;
        const char* text;
    };
    // The id that leads the data decides the wording: own gives "You have won" and 1 gives "Bob
    // has won", so the fifth row needs an own id other than 1. Amounts are shortened, 1500 to $1.5
    // K and 2000000 to $2 M.
    const std::string me = server::field(own);
    const std::vector<Case> cases{
        {"mADM", "", "Back soon"},
        {"mUABR", "Bob", "Bob has accepted your buddy request"},
        {"mUDBR", "Bob", "Bob has rejected your buddy request"},
        {"mPJW", me + "|Ann|1500|STAN", "You have won $1.5 K on the Progressive Jackpot!"},
        {"mPJW", "1|Bob|2000000|VIP", "Bob has won $2 M on the VIP Progressive Jackpot!"},
        {"mBCP", me + "|250", "You just won $250 with your Bonus Cards!"},
    };
    for (const Case& each : cases) {
        pushAdmin(each.type, each.data);
        EXPECT_TRUE(sees(each.text));
        // Each popup has to be closed here, because the count of zero at the end covers the whole
        // test.
        tap("OK");
    }

    // None of these may show anything: an unknown type, a buddy request without data, and one
    // addressed to another account.
    pushAdmin("mXYZ", "1|2");
    pushAdmin("mBR", "", own);
    pushAdmin("mBR", "5|Bob", own + 1);
    EXPECT_EQ(popupCount(), 0);
}

TEST_F(Pushes, EachAnswerToABuddyRequestIsSentAndClosesIt) {
    // The first pair is spelled out because the element type of the list is deduced from it; the
    // bare braces after it have no type of their own.
    for (const auto& [id, button] : {std::pair{"5", "Accept"}, {"6", "Decline"}, {"7", "Block"}}) {
        pushAdmin("mBR", std::string(id) + "|Bob", own);
        tap(button);
        EXPECT_FALSE(sees("Bob sent you a buddy request"));
    }
    EXPECT_THAT(sent("sMA"), ElementsAre(Json::object({{"id", "5"}})));
    // Blocking uses the same command as declining, with a blocked field added.
    EXPECT_THAT(sent("sMD"), ElementsAre(Json::read(R"({"id":"6"})"), Json::read(R"({"id":"7","blocked":true})")));
}

TEST_F(Pushes, TheBuddyBannerGoesAtOnceWhenAnsweredAndSendsNothingWhenLeftAlone) {
    NotificationManager::Instance().push(make<Notification_FriendRequest>("Bob", "5"));
    wait(1);
    tap("Block");
    EXPECT_FALSE(sees("Bob sent you a buddy request"));

    NotificationManager::Instance().push(make<Notification_FriendRequest>("Cy", "6"));
    wait(7);
    EXPECT_TRUE(sent("sMA").empty());
    EXPECT_THAT(sent("sMD"), ElementsAre(Json::read(R"({"id":"5","blocked":true})")));
}

TEST_F(Pushes, AForcedLogoutClosesTheConnectionAndShowsOnlyTheServersText) {
    pushAdmin("mKU", "");
    EXPECT_EQ(local.context().world.userOf(own), nullptr);
    EXPECT_TRUE(sees("Back soon"));
    EXPECT_EQ(popupCount(), 1);

    tap("Reconnect");
    // Signing in again takes several exchanges, so the server's view is polled instead of waiting
    // a fixed time.
    waitUntil([&] { return local.context().world.userOf(own) != nullptr; });
}

TEST_F(Pushes, ALostConnectionCanBeReportedOnce) {
    cutLink();
    waitFor("Send Report");
    EXPECT_THAT(Popup_GameDisconnect::disconnectTime(), testing::StartsWith("2024-03-01 12:00:"));
    tap("Send Report");
    wait(0.1);
    auto* report = PopupManager::Instance().getType<Popup_SupportDisconnect>();
    ASSERT_NE(report, nullptr);

    // Raises the success event by hand, so that the test needs no real sending of a report.
    report->activeScreen()->bubble(Popup_SupportDisconnect::REPORT_SENT_SUCCESS);
    tap("Report Sent");
    EXPECT_EQ(popupCount(), 1);
}

} // namespace
} // namespace fennimar

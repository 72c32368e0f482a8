/*
 * Checks how links to share are built and how a share or game request ends for the caller. The
 * link tests need no client; the others run one against a sandbox social network whose next answer
 * the test chooses. Each result of share() is added to outcomes, so the length and order of that
 * list show that every attempt ended exactly once.
 */
#include "lobby/Popup_Settings.h"
#include "platform/services/SandboxSocialNetwork.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "session/pushes/Notification_JackpotWin.h"
#include "session/share/AppSendRequest.h"
#include "session/share/ShareData.h"
#include "shell/banners/NotificationManager.h"
#include "shell/popups/PopupManager.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {
namespace {

using Answer = SandboxSocialNetwork::Answer;
using testing::ElementsAre;

TEST(ShareLinks, AreEscapedAndEncodedTwice) {
    // Runs of white space shrink to one space, markup is escaped, and then the text is
    // percent-encoded twice: "<" becomes "&lt;", then "%26lt%3B", then "%2526lt%253B". Marks that
    // the first pass leaves alone, such as "!" and "~", come out encoded once.
    EXPECT_EQ(GenericShareData("Big \n\t win!", "A<b> @/~").getLink("U/"),
              "U/share/generic/title/Big%2520win%21/description/A%2526lt%253Bb%2526gt%253B%2520%2540%252F%7E");
}

TEST(ShareLinks, CutALongValueBetweenCharacters) {
    // With two é the name has 257 characters, and 256 are kept. The é that stays must keep both of
    // its bytes, C3 and A9.
    const std::string kept(255, 'a');
    EXPECT_EQ(AwardShareData(kept + "éé", "x", 3).getLink(""),
              "share/award/userName/" + kept + "%25C3%25A9/achievementName/x/achievementIndex/3");
}

class Sharing : public OnlineTest {
protected:
    // Sharing needs a phone here, because the desktop refuses it, as the guest test shows at its
    // end.
    Sharing() : OnlineTest(PHONE) {}

    static SandboxSocialNetwork& network() { return *as<SandboxSocialNetwork>(&socialNetwork()); }

    void signInSocially() {
        ignoredCommands = {"gDC", "cMB", "gSGAD"};
        start();
        waitFor("Facebook Login");
        tap("Facebook Login");
        wait(2);
    }

    void share() {
        SessionManager::Instance().shareLink("https://web.test/link", [this](const ShareOutcome& outcome) {
            outcomes.push_back(outcome.success ? "shared" : outcome.error);
        });
        wait(1);
    }

    std::vector<std::string> outcomes;
};

TEST_F(Sharing, AsksFirstWhileItIsSwitchedOffAndReportsEachEndOnce) {
    signInSocially();
    UserData::Instance().setFacebookShare(false);
    share();
    // Cancel ends the attempt with an error and leaves the setting off, so the next attempt asks
    // again. OK switches the setting on and goes on to share, and later attempts meet no question.
    tap("Cancel");
    share();
    tap("OK");
    wait(1);
    EXPECT_TRUE(UserData::Instance().facebookShare());

    network().setAnswer(Answer::CANCEL);
    share();
    network().logOut();
    share();
    EXPECT_THAT(outcomes, ElementsAre("Facebook sharing is disabled", "shared", "Failed to share",
                                      "Unable to get Facebook Publish Permissions"));
    // Of the four attempts only the one that was agreed to may leave a link with the network.
    ASSERT_EQ(network().sharedLinks().size(), 1U);
    EXPECT_EQ(network().sharedLinks()[0].contentUrl, "https://web.test/link");
}

TEST_F(Sharing, LeadsAGuestToTheSettingsAndIsNotOfferedOnTheDesktop) {
    enterLobby();
    share();
    tap("Go To Settings");
    EXPECT_TRUE(PopupManager::Instance().containsType<Popup_Settings>());

    // Here no tap is needed: the refusal comes without a question.
    powerOn(DESKTOP);
    share();
    EXPECT_THAT(outcomes, ElementsAre("Facebook sharing is disabled", "Facebook is not supported"));
}

TEST_F(Sharing, TheJackpotBannerMayBeSharedAgainUntilItSucceeds) {
    signInSocially();
    NotificationManager::Instance().push(make<Notification_JackpotWin>("$5 M", true, "Ann"));
    wait(1);
    // A failed share must leave the banner up, or the second tap would find no button. Only the
    // success closes it.
    network().setAnswer(Answer::FAIL);
    tap("Share");
    wait(0.2);
    network().setAnswer(Answer::AGREE);
    tap("Share");
    wait(0.2);
    EXPECT_FALSE(NotificationManager::Instance().containsType<Notification_JackpotWin>());
    ASSERT_EQ(network().sharedLinks().size(), 1U);
    EXPECT_THAT(network().sharedLinks()[0].contentUrl, testing::HasSubstr("/title/Ann%2520has%2520just%2520won"));
}

TEST_F(Sharing, AGameRequestCallsBackOnlyWhenItWasSent) {
    // Both requests carry the same recipient, so a single "42" in the list shows that the
    // cancelled one did not call back.
    for (const Answer answer : {Answer::CANCEL, Answer::AGREE}) {
        network().setAnswer(answer);
        AppSendRequest("42", "A gift", [this](const std::string&, const std::string& to) {
            outcomes.push_back(to);
        }).send();
        wait(1);
    }
    EXPECT_THAT(outcomes, ElementsAre("42"));
}

} // namespace
} // namespace fennimar

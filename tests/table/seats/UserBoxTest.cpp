/*
 * Checks one seat's box with a user in it: the details and their timer, the speech bubble, and the
 * like, friend and gift buttons. The fixture logs in as Ann and seats Bob, then each test acts on
 * one part of the box and looks at the screen or at the commands sent to the server.
 */
#include "platform/net/game/User.h"
#include "shell/popups/PopupManager.h"
#include "table/seats/TableUserFriendButton.h"
#include "table/seats/TableUserLikeButton.h"
#include "table/seats/UserBox.h"
#include "table/seats/UserDetailsBox.h"
#include "table/seats/UserSpeechBubble.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {
namespace {

using testing::ElementsAre;

class UserBoxTest : public OnlineTest {
protected:
    UserBoxTest() {
        ignoredCommands = {"gLU", "sLU", "gFS", "sAB", "sRB"};
        enterLobby("Ann");
        box = stage().addChild(make<UserBox>(0, 100)).get();
        box->setPosition(at(0.5, 0.5));
        // The name `42` is what the like and friend commands carry as `id`, while the number 5
        // goes out as `sfid`. They differ here so that a mix-up would be noticed.
        box->updateUser(
            make<User>(Json::read(R"({"id":5, "name":"42", "vars":{"realName":"Bob", "table_cash":"900"}})")));
        nextFrame();
    }

    std::vector<std::string> texts() const { return screen(*box).texts(); }

    Weak<UserBox> box;
};

TEST_F(UserBoxTest, AnActionStandsInForNameAndChipsForAMoment) {
    box->detailsBox().updateTurnString("RAISE");
    wait(1);
    box->detailsBox().updateTurnString("SMALL BLIND");
    wait(1);
    // The second action replaces the first and has its own time: one second after it the first
    // would have been shown for two, and after another second the name and chips are back.
    EXPECT_THAT(texts(), ElementsAre("SM. BLIND"));
    wait(1);
    EXPECT_THAT(texts(), ElementsAre("Bob", "$900"));
}

TEST_F(UserBoxTest, TheTimerGoesOnWhereAnotherBoxLeftIt) {
    // Five of 20 seconds are left, so the green bar is a quarter as wide as the red one.
    box->detailsBox().startTimer(20, 5);
    EXPECT_NEAR(boundsOf("Timer_Green").width, boundsOf("Timer_Red").width / 4, 0.1);
    wait(3);
    box->cleanUser(false);
    wait(1);
    // Three of the five seconds had passed when the box was cleaned. The 2 that remain must stand
    // still from then on, so that another box can go on from them.
    EXPECT_NEAR(box->detailsBox().timeRemaining(), 2, 0.05);
    EXPECT_FALSE(sees("Timer_Red"));
}

TEST_F(UserBoxTest, AChatLinePopsUpUnescapedAndGoesAgain) {
    box->speechBubble().setMessage("I &lt;3 aces");
    wait(1);
    EXPECT_TRUE(sees("I <3 aces"));
    wait(3);
    EXPECT_FALSE(sees("Speech_Bubble"));
}

TEST_F(UserBoxTest, TheHeartWaitsForEachAnswer) {
    tap("Heart");
    box->likeButton().updateLikeStatus("42", false);
    tap("Heart");
    tap("Heart_Liked");
    // Three taps send one command. The first comes before the like status is known and the last
    // before the new like is answered, so both are ignored.
    EXPECT_THAT(sent("sLU"), ElementsAre(Json::read(R"({"id":"42", "like":true})")));
}

TEST_F(UserBoxTest, TheBuddyButtonAddsAndRemoves) {
    EXPECT_FALSE(sees("Friend_Btn"));
    box->friendButton().updateFriendStatus("42", Json::read(R"({"friendStatus":1})"));
    nextFrame();
    // The picture goes from green to plain to grey. The first tap removes the friend, the second
    // asks for him again, and the third sends nothing.
    tap("Friend_Btn_Green");
    tap("Friend_Btn");
    tap("Friend_Btn_Grey");
    EXPECT_THAT(sent("sRB"), ElementsAre(Json::read(R"({"id":"42"})")));
    EXPECT_THAT(sent("sAB"), ElementsAre(Json::read(R"({"id":"42", "sfid":5, "sending_name":"Ann"})")));
}

TEST_F(UserBoxTest, AGiftTapOnABoxWithoutAUserIsIgnored) {
    box->setGiftButtonState(true);
    box->updateUser(nullptr);
    // Shown by hand after its user has gone, so that there is a gift button to tap.
    box->setVisible(true);
    tap("table_profile/Gift");
    EXPECT_EQ(PopupManager::Instance().numChildren(), 0);
}

} // namespace
} // namespace fennimar

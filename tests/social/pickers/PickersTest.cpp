/*
 * Checks how the flag and avatar pickers send a choice and when they close. A flag goes to the
 * game server as a command, an avatar to the web site as a form. Either picker stays open until
 * its answer arrives, so the tests hold answers back and push unrelated news in between.
 */
#include "social/pickers/Popup_AvatarSelect.h"
#include "social/pickers/Popup_FlagSelect.h"
#include "tests/social/ProfileFixture.h"

namespace fennimar {
namespace {

constexpr const char* DETAILS = "set_guest_details.php";

class Pickers : public ProfileFixture {
protected:
    using ProfileFixture::ProfileFixture;

    template <class Picker>
    void open() {
        PopupManager::Instance().pushOnce<Picker>();
        wait(1);
    }
};

TEST_F(Pickers, ChoosingWhatThePlayerHasClosesWithoutARequest) {
    // Gives the player flag 5 before the picker opens, so that its first selection is the flag
    // already owned.
    push("rUFC", 5);
    open<Popup_FlagSelect>();
    press("Select");
    open<Popup_AvatarSelect>();
    press("Select");
    EXPECT_FALSE(sees("Select"));
    EXPECT_TRUE(sent("sFI").empty());
    EXPECT_EQ(site.count(DETAILS), 0);
}

TEST_F(Pickers, AChangeOfChipsNeitherUndoesNorConfirmsTheChoiceOfAFlag) {
    // Leaves the request unanswered; the confirmation comes from the push at the end.
    ignoredCommands.insert("sFI");
    open<Popup_FlagSelect>();
    press("flags/7.png");
    // One change of chips before Select and one after it: the first must not reset the selection
    // to the old flag, the second must not pass for the confirmation.
    push("rPU", "cash:1");
    press("Select");
    push("rPU", "cash:2");
    EXPECT_EQ(sent("sFI").at(0)["flagID"].integer(), 7);
    EXPECT_TRUE(sees("Select Flag"));

    push("rUFC", 7);
    EXPECT_FALSE(sees("Select Flag"));
}

TEST_F(Pickers, APictureThatCouldNotBeSentCanBeSentAgain) {
    site.hold(DETAILS);
    open<Popup_AvatarSelect>();
    press("avatar_4.png");
    press("Select");
    site.release(DETAILS, WebResponse::failure("offline"));
    wait(0.5);
    press("Select");
    // The picture is the right one but the player is Bob, so the picker must go on waiting.
    push("rUA", bob->id, site.lastForm(DETAILS).text("picture_url"));
    EXPECT_TRUE(sees("Select Avatar"));

    // Even a refusal ends the wait, with the picture that the player had.
    site.release(DETAILS, {200, "0"});
    wait(0.5);
    EXPECT_FALSE(sees("Select Avatar"));
    EXPECT_EQ(site.count(DETAILS), 2);
}

class PickersOnPhone : public OnlineTest {
protected:
    // There is no guest login here, since the test signs in through the social network.
    PickersOnPhone() : OnlineTest(PHONE) { ignoredCommands = {"gDC", "cMB", "gSGAD"}; }

    void choose(std::string_view picture) {
        PopupManager::Instance().pushOnce<Popup_AvatarSelect>();
        waitFor(picture);
        tap(picture);
        tap("Select");
        waitUntilGone("Select Avatar");
    }
};

TEST_F(PickersOnPhone, AMemberOfTheSocialNetworkCanGoBackToThePictureThere) {
    start();
    waitFor("Facebook Login");
    tap("Facebook Login");
    waitUntil([this] { return !sent("cMB").empty(); });
    wait(1);

    choose("avatar_2.png");
    EXPECT_EQ(ownAccount().avatar, 2);
    choose("picture?type=large");
    // Avatar 0 stands for the network's own picture. The picker shows it in the large size, while
    // the address sent asks for the normal one.
    EXPECT_EQ(ownAccount().avatar, 0);
    EXPECT_THAT(site.lastForm(DETAILS).text("picture_url"), testing::EndsWith("/picture?type=normal"));
}

} // namespace
} // namespace fennimar

#include "game/Table.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/kit/text/TextArea.h"
#include "platform/services/SandboxSocialNetwork.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "shell/popups/PopupManager.h"
#include "style/Resource.h"
#include "table/side/Popup_Screenshot.h"
#include "tests/table/side/SidePanelTest.h"

namespace fennimar {

namespace {

constexpr std::string_view SEND = "Send to Admin";
constexpr std::string_view SHARE = "Share to Facebook";
constexpr std::string_view WAITING = "Please wait posting image";

class ScreenshotPanel : public SidePanelTest {
protected:
    ScreenshotPanel() : SidePanelTest(PHONE) {}

    // Skips the strip and the table, so a test can choose the game id freely. The frame lets the
    // panel appear before it is used.
    void open(const std::string& gameId = "") {
        PopupManager::Instance().push(make<Popup_Screenshot>(nullptr, std::to_string(ownId()), gameId));
        nextFrame();
    }

    void describe(std::string_view text) {
        tap(*shown<TextArea>());
        type(text);
        wait(0.5);
    }

    // The pause leaves time for the report, the upload and the post that may follow one tap.
    void tapAndWait(std::string_view button) {
        tap(button);
        wait(2);
    }

    /// The fields in the address of the last upload.
    Form lastUpload() const {
        const auto uploads = site.requests("upload_image.php");
        return uploads.empty() ? Form() : Form::decode(split(uploads.back().url, '?').back());
    }
};

TEST_F(ScreenshotPanel, OneReportGoesOutWithTheTableAsItWasBeforeThePanel) {
    server::Room& room = emptyTable();
    caller("Bob", room, 5'000);
    watch(room);
    buyIn("$10 K");
    waitForOwnTurn();
    // Taken before the panel opens, as the reference for the uploaded picture.
    const Bitmap before = capture();
    tapInStrip(Resource::GFX_TABLE_MENU_SCREENSHOT);
    describe("Wrong pot");
    tapAndWait(SEND);
    // The second tap must do nothing, which the upload count of 1 below confirms.
    tapAndWait(SEND);

    const std::string own = std::to_string(ownId());
    EXPECT_EQ(site.lastForm("report-problem.php").encode(), (Form{{"type", "-1"},
                                                                  {"game_id", Table::LastGameId()},
                                                                  {"user_dbid", own},
                                                                  {"user_email", ""},
                                                                  {"description", "Wrong pot"},
                                                                  {"offendingID", ""},
                                                                  {"ulid", SessionManager::Instance().sessionId()}}
                                                                 .encode()));
    ASSERT_EQ(site.count("upload_image.php"), 1);
    EXPECT_EQ(
        lastUpload().fields(),
        (Form{{"id", own}, {"gid", Table::LastGameId()}, {"ulid", SessionManager::Instance().sessionId()}}.fields()));
    // Without this the comparisons above would also hold for an empty session id on both sides.
    EXPECT_FALSE(SessionManager::Instance().sessionId().empty());

    const auto picture = Bitmap::decode(site.requests("upload_image.php")[0].body);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->size(), before.size());
    // The sampled spot lies about a quarter across and halfway down, where the panel would show if
    // it had been captured. Shrinking to 40 by 20 and a tolerance of 4 absorb small differences
    // between the pictures.
    const auto greenUnderPanel = [](const Bitmap& bitmap) { return bitmap.resized(40, 20).pixel(9, 10).green; };
    EXPECT_NEAR(greenUnderPanel(*picture), greenUnderPanel(before), 4);
}

// Four taps give four reports, since no failure may lock the button: the report gets no answer,
// then is refused, then the upload fails, and the last tap tries once more.
TEST_F(ScreenshotPanel, AReportThatFailsOrIsRefusedCanBeSentAgain) {
    open("a&b c/d");
    site.fail("report-problem.php");
    tapAndWait(SEND);
    EXPECT_EQ(site.count("upload_image.php"), 0);

    site.answer("report-problem.php", "success=0");
    site.answer("upload_image.php", "");
    tapAndWait(SEND);
    // Unescaped, the '&' would end the field after "a", so this also proves that the id is encoded
    // in the address.
    EXPECT_EQ(lastUpload().text("gid"), "a&b c/d");

    site.answer("report-problem.php", "success=1");
    site.fail("upload_image.php");
    tapAndWait(SEND);
    tapAndWait(SEND);
    EXPECT_EQ(site.count("report-problem.php"), 4);
    EXPECT_EQ(site.lastForm("report-problem.php").text("description"), "NO DESCRIPTION ENTERED BY USER");
}

TEST_F(ScreenshotPanel, AShareAsksFirstCanBeRetriedAndPostsTheUploadedPicture) {
    auto& network = *as<SandboxSocialNetwork>(&socialNetwork());
    open();
    UserData::Instance().setFacebookShare(false);
    // Without the sharing setting the panel asks first, and declining must leave nothing uploaded.
    tapAndWait(SHARE);
    tap("Cancel");
    EXPECT_EQ(site.count("upload_image.php"), 0);

    UserData::Instance().setFacebookShare(true);
    // Cancelling in the network's own dialog must leave the button usable. Only the second attempt
    // adds a link, hence the single one below.
    network.setAnswer(SandboxSocialNetwork::Answer::CANCEL);
    tapAndWait(SHARE);
    network.setAnswer(SandboxSocialNetwork::Answer::AGREE);
    tapAndWait(SHARE);
    EXPECT_TRUE(sees("Shared to Facebook"));
    EXPECT_TRUE(
        lastUpload().text("filename").starts_with("images/uploads/userWallPosts/" + std::to_string(ownId()) + "_"));
    ASSERT_EQ(network.sharedLinks().size(), 1);
    const SocialNetwork::LinkContent& post = network.sharedLinks()[0];
    // Ties the post to the picture just uploaded, not merely to some image of this user.
    EXPECT_TRUE(post.imageUrl.ends_with(lastUpload().text("filename")));
    EXPECT_EQ(post.description, "Come and Play Zavez With Me At Fennimar Zavez");
}

TEST_F(ScreenshotPanel, TheKeyboardNeitherHoldsBackTheWaitingPopupNorOutlastsThePanel) {
    UserData::Instance().setFacebookShare(true);
    open();
    describe("Look");
    EXPECT_LT(stage().viewOffset(), 0);
    tap(SHARE);
    EXPECT_TRUE(sees(WAITING));
    // Closing the panel while the share is still waiting must drop both the waiting popup and the
    // upload.
    PopupManager::Instance().popType<Popup_Screenshot>();
    wait(2);
    EXPECT_FALSE(sees(WAITING));
    EXPECT_EQ(site.count("upload_image.php"), 0);

    open();
    describe("Look");
    PopupManager::Instance().popType<Popup_Screenshot>();
    wait(1);
    // The view is shifted up while the keyboard is open. Closing the panel has to bring it back to
    // 0 even though the text area never lost focus by a tap.
    EXPECT_EQ(stage().viewOffset(), 0);
}

} // namespace

} // namespace fennimar

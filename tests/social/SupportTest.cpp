/*
 * Exercises the support popup through screen and keyboard, with the web site and the game server
 * played by the test. A test opens one page, taps its way through it and reads the result back
 * from the screen; the report tests also look at the form that reached REPORT on the site. Since
 * the site can hold an answer back, the state between sending and answering can be checked as
 * well.
 */
#include "platform/display/Stage.h"
#include "platform/kit/Label.h"
#include "platform/kit/text/TextArea.h"
#include "platform/kit/text/TextInput.h"
#include "session/SessionManager.h"
#include "shell/Kernel.h"
#include "shell/text/MoneyUtil.h"
#include "social/support/Popup_Support.h"
#include "tests/social/SocialTest.h"

namespace fennimar {
namespace {

using enum Popup_Support::Page;

constexpr const char* REPORT = "report-problem.php";

class Support : public SocialTest {
protected:
    // SocialTest leaves SetUp empty so that a test can choose how to sign in; here the guest login
    // comes first.
    void SetUp() override { enterLobby("Ann"); }

    void open(Popup_Support::Page page) {
        PopupManager::Instance().push(make<Popup_Support>(page));
        wait(0.2);
    }

    // The tap gives the field the focus that the typing needs, and the "back" key ends the entry.
    // Text is added to what the field already holds, so two calls with "a" and "b" leave "ab".
    void write(Control& field, std::string_view text) {
        tap(field);
        type(text);
        key("back");
        wait(0.5);
    }
    void writeEmail() { write(*shown<TextInput>(), "ann@example.com"); }
    void describe(std::string_view text) { write(*shown<TextArea>(), text); }

    // Sends the form as it stands. The closing OK matters, because the next step has to reach the
    // form behind the message.
    void expectError(std::string_view text) {
        tapAndWait("Send");
        EXPECT_TRUE(sees(text));
        tapAndWait("OK");
    }
};

TEST_F(Support, TheListsScrollToTheirLastTopic) {
    open(FEATURES);
    const auto scrollTo = [this](std::string_view topic) {
        // Each drag moves the list by up to 0.7 of the screen's height. The loop stops as soon as
        // the topic shows, and the limit of 30 makes a missing topic fail the expectation instead
        // of looping for ever.
        for (int drags = 0; drags < 30 && !sees(topic); ++drags) drag(at(0.5, 0.9), at(0.5, 0.2));
        EXPECT_TRUE(sees(topic));
        // Lets the list come to rest, so that the next tap doesn't land on moving content.
        wait(2);
    };
    scrollTo("Can I top up at the table?");
    tapAndWait("Troubleshoot");
    scrollTo("FINALLY");
}

TEST_F(Support, TheLegendRunsFromTheHighestUnitDownAndBearsAShortListOfNames) {
    // An entry's place in these lists is its power of a thousand: 0 for single chips, 1 for K, 2
    // for M. Four short forms against three long ones leave B, at place 3, without a name.
    MoneyUtil::setShortCashExts({"", " K", " M", " B"});
    MoneyUtil::setLongCashExts({" ONE", " THOUSAND", " MILLION"});
    open(CHIPS);
    EXPECT_LT(boundsOf("B").y, boundsOf("M").y);
    EXPECT_TRUE(sees("1 Million = 1000 Thousand"));
    EXPECT_TRUE(sees("main/support/chips/2"));
    EXPECT_FALSE(sees("main/support/chips/3"));
}

TEST_F(Support, TheLowestUnitOfTheLegendGoesWithoutAName) {
    MoneyUtil::setShortCashExts({"", " K", " M"});
    MoneyUtil::setLongCashExts({"", " THOUSAND", " MILLION"});
    open(CHIPS);
    std::vector<std::string> values;
    for (const Label* label : allShown<Label>()) {
        // Picks out the conversion lines by their beginning; the legend's other labels don't start
        // with "1 ".
        if (label->text().starts_with("1 ")) values.push_back(label->text());
    }
    // The whole text is compared, so the space after 1000 counts. The order of the labels is left
    // open.
    EXPECT_THAT(values, testing::UnorderedElementsAre("1 Million = 1000 Thousand", "1 Thousand = 1000 "));
}

TEST_F(Support, AReportArrivesAndEmptiesTheForm) {
    open(SUPPORT);
    EXPECT_FALSE(sees("User ID"));
    // Both fields are empty here, yet the message is about the email: it is checked before the
    // description.
    expectError("No email or incorrect format entered");
    writeEmail();
    expectError("No description entered");
    describe("He sells chips.");
    // "General" is the type chosen at first, and tapping it opens the choice of types. Only
    // "Report User" brings the second text input, which is why it is fetched by index 1
    // afterwards.
    tapAndWait("General");
    tapAndWait("Report User");
    write(*allShown<TextInput>().at(1), "42");
    tapAndWait("Send");

    const auto report = local.context().database.row("SELECT * FROM reports");
    ASSERT_TRUE(report);
    // The stored row shows that the server took the report; this compares what was sent. The
    // expected values go through Form too, so both sides have the same shape.
    EXPECT_EQ(site.lastForm(REPORT).fields(), (Form{{"type", "6"},
                                                    {"game_id", " (No Game)"},
                                                    {"user_dbid", std::to_string(ownId())},
                                                    {"user_email", "ann@example.com"},
                                                    {"description", "He sells chips."},
                                                    {"offendingID", "42"},
                                                    {"ulid", SessionManager::Instance().sessionId()}})
                                                  .fields());
    EXPECT_EQ(shown<TextArea>()->text(), "");
    EXPECT_TRUE(isEnabled("Send"));
}

TEST_F(Support, AReportThatIsNotAcceptedKeepsItsText) {
    open(SUPPORT);
    writeEmail();
    describe("The cards froze.");
    // One hold serves both rounds of the loop: a release answers the waiting request, and the next
    // one is held again.
    site.hold(REPORT);
    // Two ways to fail: an answer with status 200 whose body isn't taken as acceptance, and a
    // request that gets no answer from the site. Both must free the button and keep the text, or
    // the second round could not send.
    for (const WebResponse& response : {WebResponse{200, "success=1\n"}, WebResponse::failure("No route")}) {
        tapAndWait("Send");
        EXPECT_FALSE(isEnabled("Send"));
        site.release(REPORT, response);
        waitFor("Your support message was not sent");
        tapAndWait("OK");
        EXPECT_EQ(shown<TextArea>()->text(), "The cards froze.");
    }
}

TEST_F(Support, TheViewMakesRoomForTheKeyboardAndComesBackWithThePopupsEnd) {
    open(SUPPORT);
    tap(*shown<TextArea>());
    wait(0.5);
    // The bounds leave out the shift of the view, which is counted in another unit, so it is
    // divided by asf before it is added. The field's top must then lie 9% down the stage.
    const double top = shown<TextArea>()->stageBounds().y + stage().viewOffset() / Kernel::asf;
    EXPECT_NEAR(top, 0.09 * Kernel::stageHeight, 0.01);

    // The popup goes while the text area still has the keyboard, so nothing but its removal can
    // bring the view back.
    PopupManager::Instance().popType<Popup_Support>();
    wait(0.5);
    EXPECT_EQ(stage().viewOffset(), 0);
}

TEST_F(Support, ALostConnectionIsReportedInThirtyCharactersOrMore) {
    cutLink();
    waitAndTap("Send Report");
    wait(0.2);
    EXPECT_TRUE(sees("Disconnect"));
    writeEmail();
    describe(std::string(29, 'x'));
    expectError("with at least 30 characters");
    // Adds one character to the 29 already there, which makes exactly 30, the shortest text
    // accepted.
    describe("x");
    tapAndWait("Send");

    const Form form = site.lastForm(REPORT);
    EXPECT_EQ(form.text("type"), "-2");
    const std::string thirty(30, 'x');
    // Only the beginning is compared, because more follows the player's own words after two line
    // breaks.
    EXPECT_THAT(form.text("description"), testing::StartsWith(thirty + "<br/>\n<br/>\n"));
    EXPECT_TRUE(sees("Your support message was sent successfully"));
    tapAndWait("OK");
    EXPECT_FALSE(isEnabled("Report Sent"));
    EXPECT_EQ(shown<TextArea>(), nullptr);
}

} // namespace
} // namespace fennimar

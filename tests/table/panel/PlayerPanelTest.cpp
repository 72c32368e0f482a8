/*
 * Drives the player's panel in the bottom bar through its states and checks the labels it shows
 * and the records it sends. The fixture plays the table's part: it listens for the panel's bid,
 * fold and timeout events, puts the panel back to its details and stores each record behind a
 * command word. A test changes the state, taps, and compares what `takeSent` hands out with the
 * texts that `bid` and `fold` build. Other tests follow the turn's timer, the raise bar, choices
 * made in advance, the waiting list and the winner's banner on a phone.
 */
#include "platform/display/GlyphBatch.h"
#include "shell/SoundManager.h"
#include "table/actions/RaiseBar.h"
#include "table/bar/GameBottomBar.h"
#include "table/panel/PlayerPanel.h"
#include "tests/support/ViewTest.h"
#include "ui/text/BitmapFontTextRenderer.h"

namespace fennimar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr auto DETAILS = PlayerPanel::PLAYER_PANEL_STATE_TABLE_DETAILS;
constexpr auto NORMAL = PlayerPanel::PLAYER_PANEL_STATE_ACTIONS_NORMAL;
constexpr auto AUTO = PlayerPanel::PLAYER_PANEL_STATE_ACTIONS_AUTO;
constexpr auto ALL_IN_OR_FOLD = TableMode::ALL_IN_OR_FOLD;

constexpr BetRequest FACING_A_BET{
    .bidId = 7, .minRaise = 100, .maxBet = 525, .toCall = 50, .blindSmall = 50, .potLevel = 300, .timerDuration = 10};

// Gives the text that `answer` stores for a bid: the command, a space and the dumped record. Both
// sides use `dump`, so they agree in how fields and numbers are written.
std::string bid(double amount, const char* type, const char* action) {
    return "aBR " + Json::object({{"id", 7}, {"amount", amount}, {"type", type}, {"action", action}}).dump();
}

std::string fold(const char* action) {
    return "aF " + Json::object({{"id", 7}, {"action", action}}).dump();
}

class PlayerPanelTest : public ViewTest {
protected:
    explicit PlayerPanelTest(const DeviceProfile& device = DESKTOP) : ViewTest(device) {
        // Inserted at the index of the popups, which pushes them one place up, so that popups such
        // as the raise bar lie above the bottom bar.
        Kernel::Instance().addChildAt(GameBottomBar::Instance(), Kernel::Instance().childIndex(popups()));
        answer(PlayerPanel::SEND_BID_MESSAGE, "aBR ");
        answer(PlayerPanel::SEND_FOLD_MESSAGE, "aF ");
        answer(PlayerPanel::SEND_TIMEOUT_MESSAGE, "aFT ");
    }

    static PlayerPanel& panel() { return GameBottomBar::Instance().playerPanel(); }
    void change(PlayerPanel::State state, const PlayerPanelParams& params = {}, bool force = false) {
        panel().changeState(state, params, force);
        nextFrame();
    }
    // Empties the list as it hands it out, so a check sees only what was sent since the previous
    // one.
    Texts takeSent() { return std::exchange(_sent, {}); }

private:
    /// As the table does.
    void answer(const Event<Json>& event, std::string command) {
        panel().listen(panel(), event, [this, command](const Json& record) {
            // Any record ends the action state, so a test has to ask for that state again before
            // it can tap another button.
            panel().changeState(DETAILS);
            _sent.push_back(command + record.dump());
        });
    }

    Texts _sent;
};

TEST_F(PlayerPanelTest, EachRequestOffersItsButtonsAndEachButtonSendsItsRecord) {
    // What is offered follows from the amounts. In the second case the largest bet of 40 only
    // covers the call of 40, so there is neither a pot bet nor a raise.
    const struct {
        BetRequest request;
        // Labels in the order they stand on the panel, each with the record that its tap sends. An
        // empty record marks `Raise`, which sends nothing by itself and is only looked for.
        std::vector<std::pair<std::string, std::string>> buttons;
    } cases[]{
        {{.bidId = 7, .minRaise = 20, .maxBet = 500},
         {{"Check", bid(0, "check", "")}, {"Fold", fold("")}, {"Raise", ""}}},
        {{.bidId = 7, .minRaise = 40, .maxBet = 40, .toCall = 40, .potLevel = 100},
         {{"Call $40", bid(40, "call", "")}, {"Fold", fold("")}}},
        {{.bidId = 7, .minRaise = 200, .maxBet = 250, .toCall = 50, .potLevel = 300},
         {{"Pot", bid(250, "raise", "pot_button")},
          {"Call $50", bid(50, "call", "")},
          {"Fold", fold("")},
          {"Raise", ""}}},
        {{.bidId = 7, .maxBet = 40, .toCall = 40, .potLevel = 100, .tableMode = ALL_IN_OR_FOLD},
         {{"All In", bid(40, "raise", "allin_button")}, {"Fold", fold("")}}},
    };
    // The case is copied, because the time limit that all of them share is filled in here.
    for (auto [request, buttons] : cases) {
        request.timerDuration = 10;
        Texts labels;
        for (const auto& button : buttons) labels.push_back(button.first);
        for (const auto& [label, record] : buttons) {
            change(NORMAL, request);
            EXPECT_EQ(screen(panel()).texts(), labels);
            if (record.empty()) continue;
            tap(label);
            EXPECT_THAT(takeSent(), ElementsAre(record));
        }
    }
}

TEST_F(PlayerPanelTest, ATurnWarnsAndRunsOutUnlessItIsAnswered) {
    SoundManager::Instance().registerSound("beep", "assets/sfx_yolt/beep.mp3");
    change(NORMAL, FACING_A_BET);
    wait(3);
    tap("Fold");
    // Thirteen seconds in all, past the limit of 10. The answer must have stopped the timer, so
    // neither a warning nor a timeout follows.
    wait(10);
    EXPECT_THAT(takeSent(), ElementsAre(fold("")));
    EXPECT_THAT(recorded.sounds, IsEmpty());

    change(NORMAL, FACING_A_BET);
    // Opening the raise bar is not an answer, so the turn's timer goes on behind it.
    tap("Raise");
    wait(5);
    EXPECT_THAT(recorded.sounds, ElementsAre("beep"));
    EXPECT_THAT(takeSent(), IsEmpty());
    // Runs far past the end of the turn, so that a timeout sent twice would show up. The timeout
    // also closes the raise bar.
    wait(15);
    EXPECT_THAT(takeSent(), ElementsAre(R"(aFT {"id":7})"));
    EXPECT_FALSE(sees("All In"));
}

TEST_F(PlayerPanelTest, RaisingTakesTwoTapsAndLeavesOtherPopupsAlone) {
    // Stays open throughout, to show that closing the raise bar takes away no popup but its own.
    const auto other = open<BasePopup>();
    // Drags the thumb upwards by a share of the bar's height; y grows downwards, hence the
    // subtraction.
    const auto dragThumb = [&](double share) {
        const Point thumb = boundsOf("Scroll_Bar_Thumb").centre();
        drag(thumb, thumb - Point{0, share * shown<RaiseBar>()->height()});
    };
    change(NORMAL, FACING_A_BET);
    tap("Raise");
    // A share of 1.2 goes beyond the top, where the amount stops at the largest bet, 525.
    dragThumb(1.2);
    EXPECT_TRUE(sees("$525"));
    tap(at(0.2, 0.4));
    EXPECT_FALSE(sees("All In"));

    tap("Raise");
    // The bar opens at the smallest raise again and does not keep the 525 from before.
    EXPECT_TRUE(sees("$100"));
    dragThumb(0.45);
    // With the bar open, a second tap on `Raise` sends the chosen amount. `All In` below sends the
    // largest bet at once, whatever the thumb shows.
    tap("Raise");
    EXPECT_THAT(takeSent(), ElementsAre(bid(300, "raise", "")));

    change(NORMAL, FACING_A_BET);
    tap("Raise");
    tap("All In");
    EXPECT_THAT(takeSent(), ElementsAre(bid(525, "raise", "allin_button")));
    EXPECT_THAT(popups().children(), ElementsAre(other));
}

TEST_F(PlayerPanelTest, AChoiceMadeInAdvanceAnswersByTheLastAmount) {
    const struct {
        AutoCallValues shown;
        const char* choice;
        // What there is to call when the turn comes. A choice for a fixed amount lapses if this
        // differs from the amount shown: `Call $20` sends nothing at 40, while `Call Any` calls
        // the 40.
        double laterAmount;
        // Empty where the choice has lapsed and the player must decide after all.
        Texts sent;
    } cases[]{
        {{20}, "Call $20", 20, {bid(20, "call", "auto_call")}},
        {{20}, "Call $20", 40, {}},
        {{0}, "Check", 0, {bid(0, "check", "auto_check")}},
        {{0}, "Check", 40, {}},
        {{20}, "Call Any", 40, {bid(40, "call", "auto_call_any")}},
        {{0}, "Call Any", 0, {bid(0, "check", "auto_check")}},
        {{0}, "Fold", 30, {fold("auto_fold")}},
        {{0}, "Check / Fold", 0, {bid(0, "check", "auto_check_fold")}},
        {{0}, "Check / Fold", 30, {fold("auto_check_fold")}},
        {{20, ALL_IN_OR_FOLD}, "All In", 80, {bid(500, "raise", "auto_allin")}},
    };
    for (const auto& [shown, choice, laterAmount, sent] : cases) {
        SCOPED_TRACE(choice);
        change(AUTO, shown);
        tap(choice);
        // From here to the turn the panel is shown again, given a new amount, stopped and switched
        // to its normal buttons. The choice must survive all of it.
        change(AUTO);
        panel().updateAutoCallValues(laterAmount, shown.tableMode);
        panel().stop();
        change(NORMAL);
        // The 500 is the largest bet, which is what an all-in choice sends. The result tells
        // whether the choice has answered the request.
        EXPECT_EQ(panel().checkAutoAction(7, 500), !sent.empty());
        // A choice counts for one request. By the next one, with id 8, it is gone, whether it was
        // used or had lapsed.
        EXPECT_FALSE(panel().checkAutoAction(8, 500));
        EXPECT_EQ(takeSent(), sent);
    }
}

TEST_F(PlayerPanelTest, AWaitingPlayerSeesTheDetailsOnlyWhenTheyAreForced) {
    change(PlayerPanel::PLAYER_PANEL_STATE_ONLY_ONE_AT_TABLE, PanelMessage{"Alone"});
    change(DETAILS);
    EXPECT_TRUE(sees("Alone"));
    // Puts another message in place of the first, and that one also withstands a change to the
    // details that is not forced.
    tap("Wait");
    change(DETAILS);
    EXPECT_THAT(screen(panel()).texts(), ElementsAre("Please wait for the next hand to start"));
    change(DETAILS, {}, true);
    EXPECT_TRUE(sees("Blinds"));
}

TEST_F(PlayerPanelTest, JoiningTheWaitingListIsAnnouncedForFiveSeconds) {
    change(PlayerPanel::PLAYER_PANEL_STATE_LEAVE_WAITING_LIST, WaitingListStatus{3, 3});
    wait(3);
    // A count of -1 leaves the 3 waiting as it was, while the player's own place moves from 3 to
    // 2.
    change(PlayerPanel::PLAYER_PANEL_STATE_LEAVE_WAITING_LIST, WaitingListStatus{-1, 2});
    // Seven seconds after joining but four after the update, so the update has begun the five
    // seconds anew. They are over 1.5 seconds later.
    wait(4);
    EXPECT_THAT(screen().texts(),
                testing::IsSupersetOf({"You have joined the wait list", "Waiting: 3", "You: 2", "Leave Wait List"}));
    wait(1.5);
    EXPECT_TRUE(sees("Blinds"));

    // A place of 0 means that the player is not on the list, so there is no line for it.
    change(PlayerPanel::PLAYER_PANEL_STATE_JOIN_WAITING_LIST, WaitingListStatus{2, 0});
    EXPECT_TRUE(sees("Join Wait List"));
    EXPECT_FALSE(sees("You:"));
}

class PlayerPanelOnPhone : public PlayerPanelTest {
protected:
    PlayerPanelOnPhone() : PlayerPanelTest(PHONE) {}
};

TEST_F(PlayerPanelOnPhone, TheWinnersBannerShowsEachLineWholeAndApart) {
    const HandWinnerDetails banners[]{
        {"Main Pot", "SPLIT 2 WAYS", "TWO PAIR, KINGS AND SEVENS WITH ACE KICKER", "$7.4 K"},
        {"Marta_7", "WINS SIDE POT 1", "FULL HOUSE, KINGS FULL OF SEVENS", "$17.35 M"},
    };
    for (const auto& banner : banners) {
        change(PlayerPanel::PLAYER_PANEL_STATE_HAND_WINNER, banner);
        wait(1);
        std::vector<Rect> lines;
        // The reader is named here so that it lives as long as the walk over its sightings.
        for (const ScreenReader seen(panel()); const Sighting& line : seen.sightings()) {
            const auto* glyphs = as<GlyphBatch>(line.object);
            if (!glyphs) continue;
            // The batch holds only patches, so the text is asked of the renderer that is its
            // parent.
            const std::string text = as<BitmapFontTextRenderer>(glyphs->parent())->shownText();
            // Each glyph but a blank is a patch at least, so a line that the label or the panel cuts has too few.
            EXPECT_GE(glyphs->patches().size(), std::ranges::count_if(text, [](char c) { return c != ' '; })) << text;
            // The bounds without any clipping. If the visible part has the same area, nothing of
            // the line is cut off.
            const Rect whole = glyphs->stageBounds();
            EXPECT_NEAR(line.bounds.width * line.bounds.height, whole.width * whole.height, 0.01) << text;
            // Each line is held against those before it, which covers every pair once.
            for (const Rect& other : lines) EXPECT_FALSE(line.bounds.intersects(other)) << text;
            lines.push_back(line.bounds);
        }
        EXPECT_THAT(screen(panel()).texts(),
                    ElementsAre(banner.winnerName, banner.potName, banner.winningHand, banner.winAmount));
    }
}

} // namespace
} // namespace fennimar

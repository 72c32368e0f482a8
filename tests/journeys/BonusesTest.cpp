/*
 * Plays the daily, mobile, card and link bonuses through against the local server, from sign-in to
 * the chips or cards that the player ends up with. Cards are dealt on the server by hold and read
 * off the screen by shownCards, while codes in links are claimed over the web site. Claims and the
 * daily bonus queue up behind one another's popups, so the order of taps and waits in the login
 * tests is part of what they check.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/services/SandboxSocialNetwork.h"
#include "rewards/cards/Popup_BonusCards.h"
#include "server/features/rewards/BonusCards.h"
#include "session/UserData.h"
#include "shell/popups/PopupManager.h"
#include "style/Resource.h"
#include "table/cards/Card.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {

namespace {

class BonusesTest : public OnlineTest {
protected:
    explicit BonusesTest(const DeviceProfile& device = PHONE) : OnlineTest(device) {}

    void hold(std::initializer_list<const char*> faces) {
        // The card is given on the server, and the wait lets the news reach the client.
        for (const char* face : faces) server::giveBonusCard(local.context(), ownId(), face);
        wait(0.1);
    }

    void openCards() {
        PopupManager::Instance().push(make<Popup_BonusCards>());
        wait(0.1);
    }

    /// The side that each card on screen shows, as in "As O N U S".
    static std::string shownCards() {
        std::vector<std::string> sides;
        for (const Card* card : allShown<Card>()) {
            // A card counts as turned up only if the picture of its front is found inside it, so
            // one still showing its back yields its letter of BONUS.
            const bool isUp = screen(*card).find(Resource::getCardSprite("BIG", card->frontValue())).has_value();
            sides.push_back(isUp ? card->frontValue() : card->backValue());
        }
        return join(sides, " ");
    }

    void signInWith(const std::string& query) {
        // This has to come before start, since the login itself sends commands. The assignment
        // replaces the whole set.
        ignoredCommands = {"cMB", "gSGAD"};
        storeGuest();
        start("fennimar://?" + query);
    }

    static const UserData& player() { return UserData::Instance(); }
};

class DesktopBonusesTest : public BonusesTest {
protected:
    DesktopBonusesTest() : BonusesTest(DESKTOP) {}
};

TEST_F(BonusesTest, ANewPlayerOnAPhoneCollectsTheDailyAndTheMobileBonus) {
    ignoredCommands = {"gSGAD"};
    storeGuest();
    start();
    waitFor("Mobile Install Bonus");
    EXPECT_TRUE(sees("10 K"));
    tap("Accept");

    wait(2);
    // The daily $6 K on top of 50,000 makes $56 K, and the mobile bonus of $10 K brings the final
    // $66 K.
    for (const char* text : {"$6 K", "DAY 2", "$56 K", "AS A VIP MEMBER YOU WOULD HAVE EARNED"})
        EXPECT_TRUE(sees(text));
    EXPECT_EQ(shownCards(), player().bonusCards().at(0).faceValue + " O N U S");
    tap(*shown<Card>());
    tap("Accept");
    EXPECT_FALSE(PopupManager::Instance().containsType<BasePopup>());
    EXPECT_TRUE(sees("$66 K"));
    EXPECT_EQ(sent("aBC").size(), 1U);
}

TEST_F(BonusesTest, TheDailyBonusShowsTheRunOfDaysAndFullSlots) {
    enterLobby();
    // From 100 the amounts rise by 200 / 3 a day: 166.667, 233.333, then 300. The balance reads
    // 50,000 + 700.
    push("rDC", 100, 0, 200, 700, 400, 2, "", 900);
    for (const char* text : {"$166.667", "$233.333", "$300", "DAY 4", "DAY 5", "$700", "$50.7 K", "$900 EXTRA CHIPS",
                             "All 5 slots full"}) {
        EXPECT_TRUE(sees(text));
    }
    EXPECT_EQ(sent("aBC").at(0)["value"].number(), 700);
}

TEST_F(BonusesTest, TheStripTurnsOnlyForNewListsAndNeverShowsACardThatIsGone) {
    enterLobby();
    hold({"As", "Kd", "7c", "2h"});
    tap("main/bottom_bar/Jackpot_Btn");
    // Cards turn one after another, and this wait ends when two of the four are up.
    wait(1.4);
    EXPECT_EQ(shownCards(), "As Kd N U S");

    push("rPU", "bonus_cards:1|Qs,2|Js");
    wait(0.2);
    // The second list arrives while the first is still being shown, so Qs and Js must not turn up
    // later.
    push("rPU", "bonus_cards:3|9d");
    wait(5);
    EXPECT_EQ(shownCards(), "9d O N U S");

    // An update without a card list leaves the strip alone. The wait is the same as below, where a
    // turning strip would be caught with its backs showing.
    push("rPU", "cash:5");
    wait(0.95);
    EXPECT_EQ(shownCards(), "9d O N U S");
    // A list counts as new even with the same contents. After 0.95 seconds the strip has turned
    // back and 9d is not up yet.
    push("rPU", "bonus_cards:3|9d");
    wait(0.95);
    EXPECT_EQ(shownCards(), "B O N U S");

    tap(*shown<Card>());
    EXPECT_TRUE(sees("Claim Prize"));
}

TEST_F(BonusesTest, APairOfBonusCardsWinsItsPrizeOnce) {
    enterLobby();
    hold({"As", "7c", "Ah"});
    openCards();
    tap("Info");
    EXPECT_FALSE(sees("One Pair Wins"));
    tap("Hand Ranks");
    EXPECT_TRUE(sees("$1.5 M"));

    tap("Claim Prize");
    waitFor("You just won $5 K with your Bonus Cards!");
    tap("OK");
    // The cards are spent by now, so this second tap must send nothing: one sBCCP, and 50,000 +
    // 5,000 chips.
    tap("Claim Prize");
    wait(3);
    EXPECT_EQ(sent("sBCCP").size(), 1U);
    EXPECT_EQ(shownCards(), "B O N U S");
    EXPECT_EQ(player().chipCount(), 55'000);
}

TEST_F(BonusesTest, ACardDiscardedBeforeItHasTurnedStaysDownAndSpoilsTheHand) {
    enterLobby();
    hold({"As", "7c", "Ah"});
    openCards();
    // Only 0.1 seconds have passed since opening, so the ace of hearts goes while still face down.
    // As and 7c are left without a pair, and the claim is not sent.
    tap("Discard");
    wait(3);
    EXPECT_EQ(shownCards(), "As 7c N U S");
    EXPECT_EQ(player().bonusCards().size(), 2U);
    tap("Claim Prize");
    EXPECT_TRUE(sent("sBCCP").empty());
}

TEST_F(BonusesTest, ASharedCardLeavesTheHandInALinkThatNamesIt) {
    enterLobby();
    hold({"As"});
    UserData::Instance().setFacebookShare(true);
    openCards();
    tap("Share");
    wait(2);
    EXPECT_TRUE(player().bonusCards().empty());
    const std::string link = percentDecode(as<SandboxSocialNetwork>(&socialNetwork())->sharedLinks().at(0).contentUrl);
    EXPECT_THAT(link, testing::HasSubstr("bonusCardFace/cAs"));
    // The sentence is still encoded after one decoding, because it was encoded once by itself and
    // again as part of the link.
    EXPECT_THAT(link, testing::HasSubstr(percentEncode("Ann just shared the Ace of Spades")));
}

TEST_F(DesktopBonusesTest, WithoutASocialNetworkACardCannotBeGivenAway) {
    enterLobby();
    hold({"As"});
    UserData::Instance().setFacebookShare(true);
    openCards();
    tap("Share");
    EXPECT_TRUE(sees("Facebook Share Disabled"));
    // The sharing setting is on here too, so it is the device that stops the card from leaving the
    // hand.
    EXPECT_TRUE(sent("gBCS").empty());
}

TEST_F(BonusesTest, ALaunchLinksCodeAndCardHoldEachLoginAndPayOnce) {
    const auto sharer = local.createGuest("Bob").id;
    local.context().database.run("INSERT INTO shared_cards (code, face, sharer) VALUES ('c0de', 'Qh', ?)", sharer);
    // The card code mixes two escape forms: %63 is c and %u0065 is e, which makes c0de, the code
    // stored above.
    signInWith("luckycode=HIGHROLLER&bonuscard=%630d%u0065");

    waitFor("• $100,000 chips\n• A month's VIP access");
    // However long the first result stays open, the card is not claimed until it is closed.
    wait(60);
    EXPECT_EQ(site.count("bonuscard.php"), 0);
    tap("OK");
    waitFor("You have just claimed a card from Bob.");
    tap("View My Cards");
    wait(1);
    EXPECT_EQ(shownCards(), "Qh O N U S");
    tap("main/common/Cross");
    // The daily bonus is not requested while the card's popup still waits beneath the closed card
    // view.
    EXPECT_TRUE(sent("gDC").empty());
    tap("OK");
    waitFor("AS A VIP MEMBER YOU HAVE EARNED");
    EXPECT_TRUE(sees("$150 K"));

    // Taken before the reconnection, which sends both codes again; the final comparison proves
    // that neither paid twice.
    const double chips = local.context().accounts.chips(ownId());
    cutLink();
    waitFor("Reconnect");
    tap("Reconnect");
    waitFor("Sorry, you have already used that Promo Code");
    tap("OK");
    waitFor("Sorry, this card has already been claimed.");
    // The second login is held up as well: gDC goes out again only after both refusals have been
    // closed.
    EXPECT_TRUE(sent("gDC").size() == 1);
    tap("OK");
    waitUntil([this] { return sent("gDC").size() == 2; });
    EXPECT_EQ(site.count("luckycode.php"), 2);
    EXPECT_EQ(site.count("bonuscard.php"), 2);
    EXPECT_EQ(local.context().accounts.chips(ownId()), chips);
}

TEST_F(BonusesTest, ALaterLinkIsClaimedAtOnceWhateverIsOnScreen) {
    enterLobby();
    cutLink();
    waitFor("Reconnect");
    link("fennimar://?luckycode=WELCOME");
    // The web session proves the player without a game connection.
    waitFor("Promo Code Accepted");
    EXPECT_EQ(site.count("luckycode.php"), 1);
    tap("OK");
    // Logging in claims the remembered code once more, hence the refusal and the second request.
    tap("Reconnect");
    waitFor("Sorry, you have already used that Promo Code");
    EXPECT_EQ(site.count("luckycode.php"), 2);
}

TEST_F(BonusesTest, AClaimWithoutAResultDoesNotHoldTheLogin) {
    // One claim gets a page that is no result and the other fails outright; the login must reach
    // the daily bonus after both.
    site.answer("luckycode.php", "<html>Bad gateway</html>");
    site.fail("bonuscard.php");
    signInWith("luckycode=WELCOME&bonuscard=1");
    waitFor("Today's Daily Bonus");
}

TEST_F(BonusesTest, ALaterLinkSaysWhyItIsRefused) {
    enterLobby();
    // Accepting WELCOME first is what makes its next use a refusal.
    link("fennimar://?luckycode=WELCOME");
    waitFor("Promo Code Accepted");
    tap("OK");
    for (const auto& [query, reason] : {std::pair{"luckycode=WELCOME", "already used"},
                                        {"luckycode=OPENINGNIGHT", "has expired"},
                                        {"luckycode=NONSENSE", "seems to be invalid"},
                                        {"bonuscard=nothing", "no longer available"}}) {
        link(fmt::format("fennimar://?{}", query));
        waitFor(reason);
        EXPECT_FALSE(sees("Share"));
        tap("OK");
    }
}

} // namespace

} // namespace fennimar

/*
 * Plays whole hands through the interface against the local server, with scripted players as
 * opponents. Most tests seat Ann with sitWithBob, stack the deck so that the result is known, and
 * act when the turn comes. They then compare three views of the same hand: what is drawn, what the
 * dealer log says and what the server or another player received. The phone tests at the end also
 * send the client to the background and check that it catches up with the server on its return.
 */
#include <random>

#include "game/Table.h"
#include "game/play/SharedViews.h"
#include "platform/core/Text.h"
#include "platform/motion/Clock.h"
#include "server/core/Context.h"
#include "server/tables/Tables.h"
#include "style/Resource.h"
#include "table/bar/HandStrengthMeter.h"
#include "table/cards/Card.h"
#include "table/cards/TableCards.h"
#include "table/cards/UserCards.h"
#include "table/felt/TablePot.h"
#include "table/felt/UserStash.h"
#include "table/seats/UserAvatar.h"
#include "table/seats/UserBox.h"
#include "table/seats/UserDetailsBox.h"
#include "tests/support/AtTableTest.h"

namespace fennimar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Gives none of the pocket pairs dealt with it a set, a straight or a flush, so the highest pair
// wins.
constexpr const char* DRY_BOARD = "2c 7d 9h Js 3s";

class Playing : public AtTableTest {
protected:
    using AtTableTest::AtTableTest;

    // Reads the number behind the seat's box, not its drawn text, which shortens amounts such as
    // $10 K.
    static double stackOf(std::string_view name) { return boxOf(name).detailsBox().currentCash(); }

    /// The sides that the cards in that view show.
    static std::vector<std::string> facesIn(const DisplayObject& view) {
        std::vector<std::string> faces;
        for (const Card* card : allShown<Card>()) {
            // Knowing a card's value is not enough: its large picture must also be drawn. A card
            // lying face down has the value BACK and is listed as that.
            if (view.contains(card) && screen(*card).find(Resource::getCardSprite("BIG", card->frontValue()))) {
                faces.push_back(card->frontValue());
            }
        }
        return faces;
    }

    static std::vector<std::string> board() {
        // Before any table cards are shown there is no such object, which counts as an empty
        // board.
        const auto* cards = shown<TableCards>();
        return cards ? facesIn(*cards) : std::vector<std::string>{};
    }

    /// Ann takes seat 0 with 10,000 chips and Bob, who calls everything, seat 1 with 5,000.
    server::ScriptedPlayer& sitWithBob(server::StackedDeck deck = {}) {
        room = &emptyTable();
        watch(*room);
        buyIn("$10 K");
        // The deck must be stacked before Bob arrives, because he is the second player and his
        // coming lets the first hand begin. Hands in the deck go by seat, Ann's first and Bob's
        // second.
        server::stackDeck(*room, std::move(deck));
        return caller("Bob", *room, 5'000);
    }

    void goAllIn() {
        waitForOwnTurn();
        // The first tap only opens the raise controls, in which All In then appears.
        tap("Raise");
        waitAndTap("All In");
    }

    server::Room* room = nullptr;
};

TEST_F(Playing, FromTheLobbyToAShowdownAndBack) {
    // Ann's aces and the two on the board make four of a kind, so she wins whatever the others are
    // dealt.
    server::stackDeck(local.table("Soho"), {.people = {"As Ah"}, .board = "Ad Ac 7h 2s Td"});
    const Rect holdEm = boundsOf("main/lobby/Hold 'em_Btn");
    Rect playButton;
    // Several buttons share this picture, so the right one is found by its place within the Hold
    // 'em button.
    for (const ScreenReader lobby; const Sighting& play : lobby.sightings()) {
        if (play.picture == "main/lobby/Play_Btn" && holdEm.contains(play.bounds)) playButton = play.bounds;
    }
    tap(playButton.centre());
    buyIn("$10 K");
    callUntilLogged("Ann won Main Pot");
    wait(1);

    EXPECT_THAT(dealerLog(), HasSubstr("You were dealt: As, Ah"));
    EXPECT_TRUE(sees("WINS MAIN POT"));
    EXPECT_TRUE(sees(Table::LastGameId()));
    EXPECT_EQ(Table::LastActiveRoomName(), "Soho");
    EXPECT_THAT(recorded.sounds, IsSupersetOf({"shuffle", "beep", "winner"}));

    // The stack must be read before she leaves, as her box goes with the table. Of 50,000 chips,
    // 10,000 were bought in, so 40,000 stayed in the bank and the stack is added to them.
    const double stack = stackOf("Ann");
    EXPECT_GT(stack, 10'000);
    wait(1.7);
    tapInMenu(Resource::GFX_GAME_ROOM_OPTIONS_LOBBY);
    waitUntil(isInLobby);
    EXPECT_GE(ownAccount().chips, 40'000 + stack);
}

TEST_F(Playing, BothSidesSeeTheBetsTheCardsAndTheResult) {
    // Both hold a pair of aces with the jack, and Ann's ten beats Bob's eight as the next kicker.
    // The log writes the ten as 10h where the deck says Th.
    auto& bob = sitWithBob({.people = {"As Th", "Ad 8c"}, .board = "Ac 7d 4h Js 2s"});
    waitForOwnTurn();
    EXPECT_EQ(allShown<UserStash>().size(), 2);
    EXPECT_THAT(facesIn(boxOf("Bob")), ElementsAre("BACK", "BACK"));

    // The first tap opens the raise controls and the second sends the smallest raise. Ann bets 200
    // in all, Bob adds 100 to his blind of 100, and the pot is 400, so she ends 200 up and he 200
    // down.
    tap("Raise");
    tap("Raise");
    waitUntilLogged("Bob called $100");
    EXPECT_EQ(bob.replies("rTS").at(2).text(3), "RAISE");
    waitFor("$400");

    callUntilLogged("won");
    wait(0.7);
    EXPECT_THAT(board(), ElementsAre("Ac", "7d", "4h", "Js", "2s"));
    EXPECT_THAT(facesIn(boxOf("Bob")), ElementsAre("Ad", "8c"));
    EXPECT_THAT(dealerLog(), HasSubstr("You were dealt: As, 10h"));
    EXPECT_THAT(dealerLog(), testing::ContainsRegex("Ann won Main Pot\\(\\$400\\) with .* with .* kicker"));
    EXPECT_EQ(stackOf("Ann"), 10'200);
    EXPECT_EQ(stackOf("Bob"), 4'800);

    tapInMenu(Resource::GFX_GAME_ROOM_OPTIONS_STAND);
    EXPECT_THAT(sent("tST"), IsEmpty()) << "nobody leaves during a showdown";
    wait(2.5);
    EXPECT_THAT(board(), IsEmpty());
    EXPECT_THAT(allShown<TablePot>(), IsEmpty());
}

TEST_F(Playing, AThreeWayAllInPaysEachPotToItsOwnWinner) {
    // Ann, Bob and Cy go in with 10,000, 5,000 and 1,000. The main pot is 3 x 1,000 = 3,000, won
    // by Cy's aces. The side pot is 2 x 4,000 = 8,000, won by Bob's kings. The 5,000 that nobody
    // could match return to Ann.
    sitWithBob({.people = {"Qs Qh", "Ks Kh", "As Ah"}, .board = DRY_BOARD});
    caller("Cy", *room, 1'000);
    goAllIn();

    waitFor("SIDE");
    wait(1);
    EXPECT_TRUE(sees("$3 K"));
    EXPECT_TRUE(sees("$8 K"));

    waitFor("WINS MAIN POT");
    waitFor("WINS SIDE POT 1");
    EXPECT_THAT(dealerLog(), HasSubstr("Cy won Main Pot($3,000)"));
    EXPECT_THAT(dealerLog(), HasSubstr("Bob won Side Pot 1($8,000)"));
    EXPECT_EQ(stackOf("Ann"), 5'000);
}

TEST_F(Playing, TheMeterNamesAHandOnlyOnceTheCardsThatMakeItHaveLanded) {
    // Ann's seven and the two sevens of the flop make the three of a kind, so the meter may name
    // it only when 7d and 7h lie still.
    sitWithBob({.people = {"7s Kd", "As Ah"}, .board = "2c 7d 7h 9s 4d"});
    waitForOwnTurn();
    checkOrCall();

    const auto meterSays = [](std::string_view hand) {
        const auto* meter = shown<HandStrengthMeter>();
        return meter && screen(*meter).find(hand).has_value();
    };
    const auto hasLanded = [](std::string_view face) {
        for (const Card* card : allShown<Card>()) {
            // A card has landed when it belongs to the table cards and no tween moves it any
            // longer.
            if (card->frontValue() == face && shown<TableCards>()->contains(card)) return !clock().hasTweens(*card);
        }
        return false;
    };
    // The first flop card shows its face while 7h is still on its way, which is the moment from
    // which every frame is examined.
    waitUntil([&] { return sees(Resource::getCardSprite("BIG", "2c")); });
    EXPECT_FALSE(hasLanded("7h"));
    for (double waited = 0; waited < 2; waited += frameTime) {
        if (meterSays("Three of a Kind")) {
            EXPECT_TRUE(hasLanded("7d") && hasLanded("7h")) << "after " << waited << " s";
            break;
        }
        nextFrame();
    }
    // Guards the loop above, which would otherwise pass if the meter never named the hand.
    EXPECT_TRUE(meterSays("Three of a Kind"));
}

TEST_F(Playing, ASplitPotSendsAStackToEachWinner) {
    // The board itself is a straight up to the ace, so both hands tie. Each player put in 100 and
    // gets 100 of the 200 back, which leaves Ann's stack at 10,000.
    sitWithBob({.people = {"2c 3d", "2h 3s"}, .board = "Ts Jh Qd Kc Ad"});
    callUntilLogged("won");
    wait(0.3);
    EXPECT_EQ(screen().count("$100"), 2);
    waitFor("SPLIT 2 WAYS", 1);
    EXPECT_EQ(stackOf("Ann"), 10'000);
}

TEST_F(Playing, AnActionChosenInAdvanceAnswersTheTurn) {
    sitWithBob();
    waitForOwnTurn();
    checkOrCall();
    waitFor("FLOP");
    // Nobody has bet on the flop, so Call Any becomes a check, and the command is marked as
    // automatic.
    waitAndTap("Call Any");
    waitUntilLogged("Ann checked");
    EXPECT_EQ(sent("aBR").back()["action"].text(), "auto_check");
}

TEST_F(Playing, TwoTimeOutsSitThePlayerOutUntilSheSitsIn) {
    sitWithBob();
    waitUntilLogged("Ann folded");
    EXPECT_EQ(sent("aFT").size(), 1);

    const UserAvatar& avatar = boxOf("Ann").avatar();
    waitUntil([&avatar] { return avatar.isSatout(); }, 200);
    const std::string lastGame = Table::LastGameId();
    // With Ann sat out Bob has no opponent, so no new game id may appear.
    wait(30);
    EXPECT_EQ(Table::LastGameId(), lastGame);

    tapInMenu(Resource::GFX_GAME_ROOM_OPTIONS_SIT_IN);
    waitForOwnTurn();
    EXPECT_FALSE(avatar.isSatout());

    tapInMenu(Resource::GFX_GAME_ROOM_OPTIONS_SIT_OUT);
    EXPECT_TRUE(sees("YOU WILL BE SAT-OUT FOR 4 HANDS."));
}

TEST_F(Playing, ARefillRaisesTheStackFromTheBank) {
    watch(emptyTable());
    buyIn("$1 K");
    waitFor("You are the first person at this table");

    tap(Resource::GFX_TABLE_PROFILE_REFILL_CHIPS);
    waitFor("REFILL CHIPS");
    // Choosing $1 K must send nothing. The confirmed refill then lifts the stack from 1,000 to
    // 5,000, so the bank has paid 5,000 in all and 45,000 remain.
    tap("$1 K");
    EXPECT_THAT(sent("sCRf"), IsEmpty()) << "the stack is at the minimum already";
    tap("Confirm Custom");
    wait(1);
    EXPECT_EQ(stackOf("Ann"), 5'000);
    EXPECT_EQ(ownAccount().chips, 45'000);

    tap(Resource::GFX_TABLE_PROFILE_REFILL_CHIPS);
    EXPECT_EQ(sent("sCRfI").size(), 1) << "one refill to a hand";
    EXPECT_THAT(sent("sBC"), IsEmpty());
}

TEST_F(Playing, TheWaitingListLeadsToASeat) {
    watch(local.table("Piccadilly"));
    waitUntilLogged("Game ID");
    tap("Join Wait List");
    waitAndTap("Confirm Custom");
    waitAndTap("Leave Wait List");
    waitAndTap("Join Wait List");
    waitAndTap("Confirm Custom");
    waitFor("You have joined the wait list");

    // The table is full, so Ann must wait until a seat falls free; nine boxes afterwards show that
    // she took it.
    waitUntil([] { return table()->isSeated(); }, 300);
    waitForOwnTurn();
    EXPECT_EQ(allShown<UserBox>().size(), 9);
}

TEST_F(Playing, ASitAndGoRunsToItsResult) {
    server::Room& cup = local.table("Bronze Cup");
    watch(cup);
    tap("Sit");
    waitFor("50% OF POT");
    // Closing the buy-in popup must not pay, so the single sBC below belongs to the second
    // attempt.
    tap(Resource::GFX_COMMON_CROSS);
    waitAndTap("Sit");
    waitAndTap("Buy In");
    EXPECT_EQ(sent("sBC").size(), 1);

    frameTime = 0.25;
    const server::StackedDeck unbeatable{.people = {"As Ks"}, .board = "Qs Js Ts 2d 7c"};
    // Each call stacks one further hand. Ann holds the two top cards of a royal flush in spades
    // every time, and 500 hands are more than the cup is expected to need.
    for (int hand = 0; hand < 500; ++hand) server::stackDeck(cup, unbeatable);
    while (!sees("CONGRATULATIONS")) {
        // The cup may end while Ann waits for a turn, so the result must end the wait too.
        waitUntil([] { return isOwnTurn() || sees("CONGRATULATIONS"); }, 300);
        if (sees("Raise")) {
            // Raise is not offered on every turn, for example when there is nothing left to raise
            // with; the other branch then answers.
            goAllIn();
        } else if (isOwnTurn()) {
            checkOrCall();
        }
    }
    EXPECT_TRUE(sees("You placed 1st! You won $12,500"));
    tap("Back to Lobby");
    waitUntil(isInLobby);
}

TEST_F(Playing, TheTableTurnsToThePlayerAndStaysSoAfterStanding) {
    room = &emptyTable();
    caller("Bob", *room, 5'000);
    watch(*room);
    EXPECT_EQ(boxOf("Bob").seatIndex(), 0);

    buyIn("$10 K");
    wait(0.2);
    // Sitting down turns the view by three places: Bob moves from 0 to 3 and Ann, in the next
    // seat, is shown at 4. Standing up must not turn it back.
    EXPECT_EQ(boxOf("Ann").seatIndex(), 4);
    EXPECT_EQ(boxOf("Bob").seatIndex(), 3);

    tapInMenu(Resource::GFX_GAME_ROOM_OPTIONS_STAND);
    waitFor("Sit");
    EXPECT_EQ(boxOf("Bob").seatIndex(), 3);
    EXPECT_EQ(allShown<UserBox>().size(), 1);
    EXPECT_THAT(playerLog(), HasSubstr("Ann joined the table\nAnn left the table"));
}

TEST_F(Playing, ATableThatWasLeftDuringAnAllInDoesNotLockTheNext) {
    sitWithBob();
    goAllIn();
    waitUntilLogged("Ann is ALL IN");
    // The all-in is still running when the table changes, and a lock kept from it would stop the
    // way to the lobby below.
    watch(local.table("Camden"));
    tapInMenu(Resource::GFX_GAME_ROOM_OPTIONS_LOBBY);
    waitUntil(isInLobby);
}

TEST_F(Playing, NoChoiceIsOfferedInAdvanceOnceNobodyCanBetAgain) {
    sitWithBob({.people = {"Qs Qh", "Ks Kh"}, .board = DRY_BOARD});
    const auto offersAnything = [] {
        // Only the player's own panel is read, so the same words elsewhere on the screen do not
        // count.
        const ScreenReader panel(SharedViews::playerPanel());
        return panel.count("Fold") + panel.count("Check") > 0;
    };
    goAllIn();
    waitUntilLogged("Bob is ALL IN");
    for (double waited = 0; !contains(dealerLog(), "won"); waited += frameTime) {
        ASSERT_FALSE(offersAnything()) << "after " << waited << " s";
        // Keeps a hand that never ends from looping forever.
        ASSERT_LT(waited, 60);
        nextFrame();
    }
}

TEST_F(Playing, TheCrownOfTheKingAtThePlayersRightCoversNoCard) {
    room = &emptyTable();
    caller("Bob", *room, 5'000);
    watch(*room);
    buyIn("$10 K");
    waitForOwnTurn();
    // Bob has seat 0, just right of Ann's.
    push("rTC", 0);
    wait(1);
    const Rect crown = boundsOf(Resource::GFX_TABLE_TABLE_CROWN);
    // Two cards for each player; without this check the loop below could pass with no cards at
    // all.
    ASSERT_EQ(allShown<Card>().size(), 4);
    for (const Card* card : allShown<Card>()) EXPECT_FALSE(card->stageBounds().intersects(crown));
}

class PlayingOnAPhone : public Playing {
protected:
    PlayingOnAPhone() : Playing(PHONE) {}

    static std::vector<std::string> boardSeenBy(const server::ScriptedPlayer& witness) {
        std::vector<std::string> cards;
        // Rebuilds the board from the witness's messages: a start clears it, and flop, turn and
        // river add the cards in their third field, which are separated by semicolons.
        for (const Json& message : witness.messages("reply")) {
            const std::string name = message["fields"].at(0).text();
            if (name == "start") cards.clear();
            if (name != "flp" && name != "trn" && name != "rvr") continue;
            for (const std::string& card : Fields(message["fields"].at(2).text(), ';')) cards.push_back(card);
        }
        return cards;
    }

    static std::string lastDealtCard() {
        // Takes the first card of the latest deal. For example "10h, As" gives 10h, which becomes
        // Th as in the picture names.
        return replaceFirst(split(split(dealerLog(), "You were dealt: ").back(), ',').front(), "10", "T");
    }
};

TEST_F(PlayingOnAPhone, AfterTheBackgroundTheTableShowsTheHandThatIsRunning) {
    auto& bob = sitWithBob({.people = {"As Ah", "Kd Kc"}, .board = DRY_BOARD});
    // Queues a second hand, so that the cards on return show which hand is on the table.
    server::stackDeck(*room, {.people = {"5d 5c", "Qd Qc"}});
    waitForOwnTurn();
    checkOrCall();
    waitFor("FLOP");

    background();
    EXPECT_FALSE(table()->clientReady());
    // Two turns that time out would sit her out, so Bob ends the hand.
    waitUntil([&] { return bob.replies("trn").size() == 1; }, 60);
    waitUntil([&] { return bob.replies("rDB").size() == 3; });
    // Bob's fold must carry the id from his latest rDB message.
    bob.tableCommand("aF", {{"id", bob.last("rDB").integer(7)}});
    waitUntil([&] { return bob.replies("start").size() == 2; });
    wait(3);
    foreground();
    wait(5);

    EXPECT_TRUE(table()->clientReady());
    EXPECT_EQ(sent("sCR").size(), 2);
    EXPECT_TRUE(isOwnTurn());
    EXPECT_THAT(board(), IsEmpty());
    EXPECT_TRUE(sees(Resource::getCardSprite("PLAYER", "5d")));
    EXPECT_EQ(allShown<UserStash>().size(), 2);
    // Ann won Bob's 100 in the first hand and has put 100 into the second, so the stack is at
    // 10,000 again.
    EXPECT_EQ(stackOf("Ann"), 10'000);

    checkOrCall();
    waitFor("FLOP");
}

TEST_F(PlayingOnAPhone, ATurnThatRanOutInTheBackgroundIsNotOffered) {
    auto& bob = sitWithBob();
    // A third player keeps the hand going after Ann's fold, so there is still a running turn that
    // could be shown wrongly.
    caller("Cy", *room, 5'000);
    waitUntilLogged("Game ID");
    background();
    waitUntil([&] { return bob.last("rTS").text(3) == "FOLD"; }, 60);
    foreground();
    wait(0.2);
    EXPECT_FALSE(isOwnTurn());
}

TEST_F(PlayingOnAPhone, HoweverOftenItIsInterruptedTheTableAgreesWithTheServer) {
    room = &local.table("Soho");
    auto& witness = person("Bob");
    witness.join(*room);
    watch(*room);
    buyIn("$10 K");
    frameTime = 0.2;
    // The fixed seed repeats the same interruptions on every run: 0 to 14.9 seconds away, then 1.2
    // to 4.1 seconds back.
    std::minstd_rand random(1);

    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        background();
        wait(static_cast<double>(random() % 150) / 10);
        foreground();
        wait(1.2 + static_cast<double>(random() % 30) / 10);

        // The server's own record of whose turn it is decides what the client must show.
        if (room->variables().text("turnAt") != std::to_string(sfidOf(ownId()))) {
            EXPECT_FALSE(isOwnTurn());
            continue;
        }
        wait(1);
        ASSERT_TRUE(isOwnTurn());
        EXPECT_EQ(board(), boardSeenBy(witness));
        EXPECT_TRUE(sees(Resource::getCardSprite("PLAYER", lastDealtCard())));
        sees("Check") ? checkOrCall() : tap("Fold");
    }
    // None of her turns may have run out on the client's side.
    EXPECT_THAT(sent("aFT"), IsEmpty());
}

} // namespace
} // namespace fennimar

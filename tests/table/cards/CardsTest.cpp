/*
 * Deals cards to a single card view, a hand, a seat and the board, and checks them at chosen
 * moments of their animations. Sides are told apart by the picture on screen: `face` names a
 * card's sprite and `backs` counts those lying face down. Several tests interrupt one animation
 * with the next call, because a view must end in the right place even when a hand is over quickly.
 */
#include "style/Resource.h"
#include "table/cards/Card.h"
#include "table/cards/Hand.h"
#include "table/cards/PlayerUserCards.h"
#include "table/cards/TableCards.h"
#include "tests/support/ViewTest.h"

namespace fennimar {
namespace {

class CardsTest : public ViewTest {
protected:
    template <class T, class... Arguments>
    Ref<T> show(Arguments... arguments) {
        auto view = stage().addChild(make<T>(arguments...));
        view->setPosition(at(0.3, 0.5));
        return view;
    }

    static std::string face(std::string_view code, std::string_view size = "BIG") {
        return Resource::getCardSprite(size, code);
    }
    static int backs() { return screen().count(face("BACK")); }
    static Card& cardOf(const Sprite& row, int index) { return *as<Card>(row.childAt(index)); }

    const std::vector<TableCardData> flop{{0, "As"}, {1, "Kd"}, {2, "7c"}};
};

TEST_F(CardsTest, ACardComesFaceDownAndShowsOneSideAtEveryAngle) {
    const auto card = make<Card>("big", "As", "BACK");
    card->showFront(false);
    card->setSize(50, 70);
    card->setPosition(at(0.5, 0.5));
    card->setRotationX(radians(-40));
    stage().addChild(card);
    EXPECT_EQ(backs(), 1);

    card->showFront();
    // The turn swaps its pictures between 0.2 and 0.3 seconds. Before that only the back may be
    // seen, after it only the front.
    wait(0.2);
    EXPECT_EQ(backs(), 1);
    EXPECT_FALSE(sees(face("As")));
    wait(0.1);
    EXPECT_EQ(backs(), 0);
    EXPECT_TRUE(sees(face("As")));

    wait(0.3);
    const Rect before = boundsOf(face("As"));
    card->updateCard("CLAIM");
    EXPECT_EQ(boundsOf(face("CLAIM")), before);
    EXPECT_EQ(card->size(), (Size{50, 70}));
}

TEST_F(CardsTest, AHandIsCentredOrOverlapsToFillItsWidth) {
    const auto hand = show<Hand>();
    hand->setGap(4);
    hand->setSize(400, 70);
    hand->setCards({"As", "Ks", "Qs", "Js", "Ts"});
    // Five cards leave room in a width of 400, so the row is centred at 200 and keeps its gap of
    // 4.
    EXPECT_NEAR(hand->localBounds().centre().x, 200, 0.01);
    EXPECT_NEAR(hand->childAt(1)->x() - hand->childAt(0)->bounds().right(), 4, 0.01);

    hand->setWidth(100);
    // The new cards replace the old five. They are too wide for 100 together, so they overlap and
    // span exactly 0 to 100.
    hand->setCards({"2c", "3c", "4c"});
    EXPECT_EQ(hand->numChildren(), 3);
    EXPECT_NEAR(hand->localBounds().x, 0, 0.01);
    EXPECT_NEAR(hand->localBounds().width, 100, 0.01);
    EXPECT_TRUE(sees(face("4c")));
}

TEST_F(CardsTest, ASeatShowsOnePairForEachDealAndTheNextDealBeginsFaceDown) {
    const auto cards = show<UserCards>(60.0);
    cards->setCards("As", "Kd");
    // A second pair is ignored while the seat still has its first.
    cards->setCards("2c", "3c");
    wait(0.6);
    EXPECT_FALSE(sees(face("2c")));
    EXPECT_LE(boundsOf(face("As")).right(), boundsOf(face("Kd")).x);

    cards->hideCards();
    wait(0.2);
    cards->showCards();
    nextFrame();
    // The next deal shows two backs and does not turn them by itself. The second card is back at x
    // 0, no longer beside the first.
    EXPECT_EQ(backs(), 2);
    wait(1);
    EXPECT_EQ(backs(), 2);
    EXPECT_EQ(cardOf(*cards, 1).x(), 0);
}

TEST_F(CardsTest, AQuickWinLetsHoleCardsReachTheirPlaces) {
    const auto other = show<UserCards>(60.0);
    const auto own = show<PlayerUserCards>(120.0);
    // The cast gives both pointers one type, without which the list in braces could not be
    // deduced.
    for (UserCards* cards : {other.get(), static_cast<UserCards*>(own.get())}) {
        cards->setCards("As", "Kd");
        wait(0.1);
        // The highlight comes 0.1 seconds after the deal. The card left out of it dims to 0.3 and
        // later recovers, and neither may stay stuck on its way.
        cards->highlightCards({0});
    }
    wait(1);
    EXPECT_NEAR(cardOf(*other, 1).alpha(), 0.3, 0.01);
    wait(2);
    EXPECT_EQ(cardOf(*other, 0).rotation(), 0);
    EXPECT_EQ(cardOf(*other, 1).alpha(), 1);
    EXPECT_NEAR(cardOf(*own, 1).y(), -24, 0.01);
    EXPECT_TRUE(sees(face("Kd", "PLAYER")));
}

TEST_F(CardsTest, TheBoardIsDealtCardByCardAlsoRightAfterAClearing) {
    const auto board = show<TableCards>(100.0);
    board->setTableCards(true, {{0, "2h"}, {1, "3h"}, {2, "4h"}});
    wait(0.1);
    board->clearTableCards(true);
    board->setTableCards(true, flop);
    // The board has places 0 to 4, so 5 and -1 must not disturb the dealing of the card at 3.
    board->setTableCards(true, {{3, "9h"}, {5, "2c"}, {-1, "2c"}});

    wait(0.55);
    // The cards come one after another: at 0.55 seconds the first is fully there, the second is
    // fading in and the third has not begun.
    EXPECT_EQ(cardOf(*board, 0).alpha(), 1);
    EXPECT_LT(cardOf(*board, 1).alpha(), 1);
    EXPECT_EQ(cardOf(*board, 2).alpha(), 0);
    wait(1);
    for (const char* code : {"As", "Kd", "7c", "9h"}) EXPECT_TRUE(sees(face(code)));
    EXPECT_EQ(backs(), 0);
}

TEST_F(CardsTest, AQuickWinFinishesTheBoardAndClearingLaysItFlatAgain) {
    const auto board = show<TableCards>(100.0);
    board->setTableCards(true, flop);
    wait(0.1);
    board->highlightCards({0, 2});
    wait(0.8);
    // The highlighted card 2 stands upright at 0. Card 1, which is not part of the win, dims, and
    // no card is left with its back up.
    EXPECT_EQ(cardOf(*board, 2).rotationX(), 0);
    EXPECT_EQ(cardOf(*board, 0).scaleX(), 1);
    EXPECT_EQ(cardOf(*board, 0).x(), 0);
    EXPECT_NEAR(cardOf(*board, 1).alpha(), 0.3, 0.01);
    EXPECT_EQ(backs(), 0);

    board->clearTableCards(false);
    EXPECT_FALSE(sees(face("As")));
    // Clearing restores the tilt of -40 degrees, or else the next card dealt here would start
    // upright.
    EXPECT_EQ(cardOf(*board, 2).rotationX(), radians(-40));
}

} // namespace
} // namespace fennimar

/*
 * Lays out a numbered, titled hand, with every size derived from the page's height. For a page of
 * 1000 the hand is 481 by 117 and its cards begin about 129 from the left and 54 from the top.
 */
#include "social/support/HandRanksHand.h"

#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "shell/popups/YoltBasePopup.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

/// Of the page's height.
constexpr double HAND_WIDTH = 0.481;
constexpr double HAND_HEIGHT = 0.117;
constexpr double CARD_GAP = 0.022;

/// Of the cards' height.
constexpr double RANK_WIDTH = 0.64;
// Both coordinates are multiples of the height, the horizontal one too.
constexpr Point CARDS_CORNER{1.102, 0.46};

} // namespace

HandRanksHand::HandRanksHand(int rank, const std::string& title) {
    const double page = YoltBasePopup::CONTENT_AREA_NO_BUTTONS().height;
    _explicitWidth = HAND_WIDTH * page;
    _explicitHeight = HAND_HEIGHT * page;
    _gap = CARD_GAP * page;

    const Point cards = CARDS_CORNER * _explicitHeight;
    const auto number = addChild(make<Label>(Theme::BLUE_BIG_BOLD_TIGHT_RIGHT_LABEL, std::to_string(rank)));
    stretchOver(*number, {0, cards.y, RANK_WIDTH * _explicitHeight, _explicitHeight});
    const auto heading = addChild(make<Label>(Theme::BLUE_SMALL_BOLD_TIGHT_LEFT_LABEL, title));
    heading->setWidth(_explicitWidth);
    place(*heading, {cards.x, 0});
}

void HandRanksHand::layoutCards() {
    // The base class spreads the cards first, and the loop then shifts them. This needs x to be
    // set afresh on each pass, or the shift would add up.
    Hand::layoutCards();
    const Point corner = CARDS_CORNER * _explicitHeight;
    for (const auto& card : _actualCards) card->setPosition(corner.x + card->x(), corner.y);
}

} // namespace fennimar

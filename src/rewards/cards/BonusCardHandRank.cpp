/*
 * Draws a prize-table cell from shares of its size: the rank number at the left, the example cards
 * beside it, and a line with the hand's name and prize below. The cards come from the base class,
 * which lays them out within the CARDS part, and layoutCards then moves them there. The
 * constructor shows a name without a prize until updateDetails supplies both.
 */
#include "rewards/cards/BonusCardHandRank.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "shell/text/MoneyUtil.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr Rect NUMBER{0.02, 0.1, 0.13, 0.55};
constexpr Rect CARDS{0.15, 0.1, 0.85, 0.55};
constexpr Rect DETAILS{0.15, 0.68, 0.83, 0.28};
constexpr double GAP = 0.02;

} // namespace

// _cell is set before the body runs, because layoutCards reads it. The Hand's own size is only the
// cards' part: a cell of 300 by 100 gives 255 by 55.
BonusCardHandRank::BonusCardHandRank(const HandRank& handRank, int rankNumber, double width, double height)
    : _cell{0, 0, width, height} {
    setSize(partOf(_cell, CARDS).size());
    setGap(GAP * width);
    setCards(split(handRank.example, ' '));

    addText(*this, Theme::GOLD_MEDIUM_BOLD_LABEL, std::to_string(rankNumber), partOf(_cell, NUMBER));
    _details = addChild(make<Sprite>());
    _handLabel = _details->addChild(make<Label>(Theme::WHITE_TINY_BOLD_LABEL_TIGHT));
    _prizeLabel = _details->addChild(make<Label>(Theme::GOLD_TINY_BOLD_LABEL_TIGHT));
    showDetails(handRank.name, "");
}

void BonusCardHandRank::layoutCards() {
    // The base must place the cards first, since the corner is added to the positions it leaves.
    // In a cell of 300 by 100 each card moves by 45 and 10.
    Hand::layoutCards();
    const Point corner = partOf(_cell, CARDS).at(Anchor::TOP_LEFT);
    for (const auto& card : _actualCards) card->setPosition(card->position() + corner);
}

void BonusCardHandRank::updateDetails(const std::string& hand, double prize) {
    showDetails(hand, MoneyUtil::chips(prize));
}

void BonusCardHandRank::showDetails(const std::string& hand, const std::string& prize) {
    _handLabel->setText(hand + " Wins");
    // The prize is placed after the name's measured width, so the name has to be validated first.
    _handLabel->validate();
    _prizeLabel->setText(prize);
    place(*_prizeLabel, {_handLabel->width() + GAP * _cell.width, 0});

    const Rect line = partOf(_cell, DETAILS);
    // Name and prize shrink together when the prize's right edge passes the line's width: 249
    // available and 498 needed give 0.5. A shorter line keeps scale 1.
    _details->setScale(line.width / std::max(line.width, _prizeLabel->bounds().right()));
    centreIn(*_details, line);
}

} // namespace fennimar

/*
 * Turns a hand of cards into a tile with a title above the cards and two lines of text below them.
 * The sizes come from the popup's content height, and the hand's own height is that of a card,
 * which makes it the unit for the vertical offsets.
 */
#include "social/profile/ExperienceHand.h"

#include <fmt/core.h>

#include "platform/kit/Label.h"
#include "shell/popups/YoltBasePopup.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

// Of the tab's height.
constexpr double TILE_WIDTH = 0.22;
constexpr double CARD_HEIGHT = 0.081;
constexpr double CARD_GAP = 0.017;

// Of the cards' height.
constexpr double CARDS_TOP = 0.48;
// The cards reach from 0.48 to 1.48, so this leaves a tenth of a card's height below them.
constexpr double WON_TOP = 1.58;
constexpr double XP_TOP = WON_TOP + 0.38;

/// Of the tile's width, on each side: the longest titles are wider than the cards.
constexpr double TEXT_OVERHANG = 0.25;

double ofTab(double fraction) {
    return fraction * YoltBasePopup::CONTENT_AREA_NO_BUTTONS().height;
}

} // namespace

double ExperienceHand::tileWidth() {
    return ofTab(TILE_WIDTH);
}

ExperienceHand::ExperienceHand() {
    Hand::setWidth(tileWidth());
    // The height has to be set before addLine(), which multiplies its offsets by it.
    Hand::setHeight(ofTab(CARD_HEIGHT));
    setGap(ofTab(CARD_GAP));
    _title = addLine(Theme::BLUE_SMALL_BOLD_TIGHT_LABEL, 0);
    _won = addLine(Theme::WHITE_TINY_TIGHT_LABEL, WON_TOP);
    _xp = addLine(Theme::WHITE_TINY_TIGHT_LABEL, XP_TOP);
}

Ref<Label> ExperienceHand::addLine(std::string_view styleName, double top) {
    auto line = addChild(make<Label>(styleName));
    // A line is 1.5 tiles wide and starts a quarter tile to the left, so its middle is the tile's
    // middle.
    line->setWidth((1 + 2 * TEXT_OVERHANG) * tileWidth());
    line->setPosition(-TEXT_OVERHANG * tileWidth(), top * _explicitHeight);
    return line;
}

void ExperienceHand::setTitle(const std::string& title) {
    _title->setText(title);
}

void ExperienceHand::setWon(int count) {
    _won->setText(fmt::format("{}: {}", StringData::getString("WON"), count));
}

void ExperienceHand::setXp(int experience) {
    _xp->setText(fmt::format("{}: {}", StringData::getString("XP"), experience));
}

void ExperienceHand::layoutCards() {
    Hand::layoutCards();
    for (const auto& card : _actualCards) card->setY(CARDS_TOP * _explicitHeight);
}

} // namespace fennimar

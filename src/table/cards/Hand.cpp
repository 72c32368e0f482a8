/*
 * Shows a list of card codes as a row of flat pictures. `setCards` first matches the number of
 * pictures to the codes, then changes the textures, and lays out the row last, because the gap and
 * the row's width depend on the count.
 */
#include "table/cards/Hand.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "table/cards/Card.h"

namespace fennimar {

void Hand::setCards(const std::vector<std::string>& codes) {
    while (_actualCards.size() > codes.size()) {
        _actualCards.back()->dispose();
        _actualCards.pop_back();
    }
    while (_actualCards.size() < codes.size()) _actualCards.push_back(addChild(make<Image>()));

    for (std::size_t i = 0; i < codes.size(); ++i) _actualCards[i]->setTexture(Card::pictureOf(_size, codes[i]));
    layoutCards();
}

void Hand::layoutCards() {
    const double width = cardWidth();
    const double step = width + cardGap();
    const double rowWidth = width + step * (countOf(_actualCards) - 1);
    // A row wider than its room, such as a single card that is too wide, starts at the left edge.
    double x = std::max(0.0, (_explicitWidth - rowWidth) / 2);
    for (const auto& card : _actualCards) {
        card->setSize(width, _explicitHeight);
        card->setX(x);
        x += step;
    }
}

double Hand::cardWidth() const {
    const Size picture = Card::pictureOf("big", "As")->size();
    return picture.width * _explicitHeight / picture.height;
}

double Hand::cardGap() const {
    const int count = countOf(_actualCards);
    // In a width of 300, three cards of 70 with a largest gap of 10 keep that 10, as 45 would fit.
    // Five such cards get (300 - 350) / 4 = -12.5 and overlap to fill the width exactly.
    return std::min(_gap, (_explicitWidth - cardWidth() * count) / std::max(1, count - 1));
}

} // namespace fennimar

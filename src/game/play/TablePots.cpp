/*
 * Shows the main pot and one combined side pot, and sends chips from them to the winners. An award
 * runs in steps: setAmounts() stores each pot's amount, beginAward() picks the pot by its index in
 * that list, and payWhole() or payShare() starts the flights. endAward() stops the flights and
 * removes the extra stacks before the next award or a clear.
 */
#include "game/play/TablePots.h"

#include "platform/motion/Clock.h"
#include "shell/text/StringData.h"
#include "table/felt/TablePot.h"

namespace fennimar {

namespace {

constexpr Anchor MAIN_POT_POSITION{0.5311, 0.3556};
constexpr Anchor SIDE_POT_POSITION{0.4689, 0.3556};
constexpr double FLIGHT_SECONDS = 0.6;

} // namespace

TablePots::TablePots(const Rect& felt) : _felt(felt) {
    _mainPot = addChild(make<TablePot>(StringData::getString("TABLE_MAIN_STASH"), TablePot::CHIPSTACK_LEFT));
    _sidePot = addChild(make<TablePot>(StringData::getString("TABLE_SIDE_STASH"), TablePot::CHIPSTACK_RIGHT));
    clear(false);
}

void TablePots::setAmounts(const Fields& amounts, bool animate) {
    // Zero amounts keep their place in the list, because beginAward() looks pots up by index.
    // Amounts 100, 40, 0, 25 show 100 and 65, and the label counts two side pots, not three.
    _potValues = {amounts.number(0)};
    double sideTotal = 0;
    int sideCount = 0;
    for (int index = 1; index < amounts.size(); ++index) {
        const double amount = _potValues.emplace_back(amounts.number(index));
        sideTotal += amount;
        if (amount > 0) ++sideCount;
    }
    _mainPot->setValue(_potValues.front(), animate);
    _sidePot->setValue(sideTotal, animate);
    _sidePot->setLabel(sideCount > 1 ? StringData::getString("TABLE_MULTIPLE_SIDE_STASH", sideCount)
                                     : StringData::getString("TABLE_SIDE_STASH"));
}

double TablePots::total() const {
    return _mainPot->currentValue() + _sidePot->currentValue();
}

void TablePots::clear(bool animate) {
    // Flights must stop first, or they would go on moving the pots away from the positions set
    // below.
    endAward();
    _mainPot->setPosition(_felt.at(MAIN_POT_POSITION));
    _sidePot->setPosition(_felt.at(SIDE_POT_POSITION));
    for (TablePot* pot : {_mainPot.get(), _sidePot.get()}) {
        pot->setValue(0, animate);
        pot->cleanSubPots();
    }
}

void TablePots::beginAward(int potIndex) {
    endAward();
    // Set for any index, since payShare() needs only this starting point and not the pot itself.
    _awardedHome = _felt.at(potIndex == 0 ? MAIN_POT_POSITION : SIDE_POT_POSITION);
    if (potIndex == 0) {
        _awardedPot = _mainPot;
    } else if (isIndexOf(potIndex, _potValues)) {
        // The sub-pot is fetched by its amount, not its index. An index outside the list leaves no
        // awarded pot, and payWhole() then does nothing.
        _awardedPot = &_sidePot->getSubPot(_potValues[potIndex]);
    }
}

void TablePots::endAward() {
    // Tweens are cancelled before the stacks that they move are disposed. The exchange empties
    // both lists, so a second call finds nothing to do.
    for (const Scheduled& flight : std::exchange(_winTweens, {})) flight.cancel();
    for (TablePot* stack : std::exchange(_splitPots, {})) stack->dispose();
    _awardedPot = nullptr;
}

void TablePots::payWhole(Point destination) {
    if (_awardedPot) fly(*_awardedPot, destination);
}

void TablePots::payShare(double amount, Point destination) {
    TablePot& stack = *_splitPots.emplace_back(addChild(make<TablePot>()));
    stack.setPosition(_awardedHome);
    stack.setValue(amount);
    fly(stack, destination);
}

void TablePots::fly(TablePot& stack, Point destination) {
    // A stack that is still fading in sets out in full.
    stack.setValue(stack.currentValue(), false);
    _winTweens.emplace_back(
        clock().tween(stack, FLIGHT_SECONDS).to(X, destination.x).to(Y, destination.y).to(ALPHA, 0));
}

} // namespace fennimar

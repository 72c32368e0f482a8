/*
 * Shows an amount beside a chip stack and can split part of it off into further pots. A split
 * lowers this pot's value and puts the new pot under the same parent, while this pot keeps it in a
 * list for cleanup. The value drives the visibility: above 0 the pot fades in, otherwise out.
 */
#include "table/felt/TablePot.h"

#include "shell/text/MoneyUtil.h"
#include "style/Resource.h"
#include "table/felt/ChipsLayout.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr double TEXT_MARGIN = 5;
constexpr double LINE_HEIGHT = 0.8;
constexpr double FADE_SECONDS = 0.6;

} // namespace

TablePot::TablePot(const std::string& label, std::string_view chipstackPos) {
    const ChipsLayout layout{.pictureIsLeft = chipstackPos == CHIPSTACK_LEFT, .margin = TEXT_MARGIN};
    const auto stack = addChild(Kernel::image(Resource::GFX_TABLE_CHIPSTACK));
    fitHeight(*stack, ChipsLayout::pictureHeight());
    layout.placePicture(*stack);

    const double line = LINE_HEIGHT * stack->height();
    // The two lines meet at the origin's height: for a stack 50 high, each is 40, the heading
    // starting at -40 and the amount at 0.
    _heading = addChild(layout.makeLabel(-line, line));
    _amount = addChild(layout.makeLabel(0, line));
    setLabel(label);
    setTouchable(false);
    setAlpha(0);
}

void TablePot::setLabel(const std::string& label) {
    _heading->setText(label);
}

void TablePot::setValue(double value, bool animate) {
    _currentValue = value;
    // At 0 the old text stays, so the pot does not show an empty amount while it fades out.
    if (value > 0) _amount->setText(MoneyUtil::chips(value));

    _fade.cancel();
    const double shown = value > 0 ? 1 : 0;
    // A pot already at the wanted alpha starts no fade; one stopped halfway by the cancel above
    // does.
    if (alpha() != shown) _fade = fadeTo(*this, shown, animate, FADE_SECONDS);
}

TablePot& TablePot::getSubPot(double value) {
    // A pot of 100 asked for 30 keeps 70 and returns a new pot of 30; asked for 100 or more, it
    // returns itself unchanged.
    if (_currentValue <= value) return *this;
    setValue(_currentValue - value, false);

    TablePot& subPot = *_subPots.emplace_back(make<TablePot>());
    subPot.setValue(value, false);
    subPot.setPosition(position());
    // The new pot becomes a sibling, not a child, because the copied position is in the parent's
    // coordinates.
    if (parent()) parent()->addChild(subPot);
    return subPot;
}

void TablePot::cleanSubPots() {
    // Disposes the pots that getSubPot created, so references it returned should not be kept past
    // this call.
    for (const auto& subPot : std::exchange(_subPots, {})) subPot->dispose();
}

void TablePot::onDispose() {
    cleanSubPots();
    Sprite::onDispose();
}

} // namespace fennimar

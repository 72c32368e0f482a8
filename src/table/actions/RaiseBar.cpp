/*
 * Sets a slider to the limits of a raise and passes its changes on to the thumb's tag.
 */
#include "table/actions/RaiseBar.h"

#include "style/Theme.h"
#include "table/actions/RaiseBarThumb.h"

namespace fennimar {

RaiseBar::RaiseBar(const RaiseBarData& data, double height) : Slider(Theme::TABLE_ACTION_RAISE_BAR_SLIDER) {
    setHeight(height);
    setRange(data.min, data.max);
    setStep(data.snapTo);
    setValue(data.min);
    listen(*this, CHANGE, &RaiseBar::showValue);
}

void RaiseBar::showValue() {
    // A thumb of another type has no tag to update.
    if (auto* tagged = as<RaiseBarThumb>(thumb())) tagged->updateValue(value());
}

} // namespace fennimar

/*
 * Extends a button with a label that hangs outside its left edge and is placed again at each
 * layout.
 */
#include "table/actions/RaiseBarThumb.h"

#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "shell/Kernel.h"
#include "shell/text/MoneyUtil.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

constexpr double TAG_WIDTH = 0.2;

} // namespace

RaiseBarThumb::RaiseBarThumb() : _tag(addChild(make<Label>(Theme::RAISE_BAR_THUMB_VALUE_LABEL))) {
    _tag->setWidth(TAG_WIDTH * Kernel::referenceScreenWidth);
}

void RaiseBarThumb::updateValue(double value) {
    _tag->setText(MoneyUtil::chips(value));
    // The tag gets its position in layout, so new text asks for another pass.
    invalidate(Invalid::LAYOUT);
}

void RaiseBarThumb::layout() {
    Button::layout();
    place(*_tag, localBounds().at(Anchor::LEFT), Anchor::RIGHT);
}

} // namespace fennimar

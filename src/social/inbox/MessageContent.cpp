/*
 * Draws a message's text below a thin translucent line. Setting new text only marks the control as
 * invalid; commit then fits the line and the label to the width, and measure reports the size that
 * the label has taken.
 */
#include "social/inbox/MessageContent.h"

#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "shell/Kernel.h"
#include "shell/popups/YoltBasePopup.h"
#include "style/Colour.h"
#include "style/Theme.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

namespace {

constexpr double LINE_THICKNESS = 0.5;
constexpr double LINE_ALPHA = 0.3;
/// Of the stage's height.
constexpr double TEXT_TOP = 0.035;

} // namespace

MessageContent::MessageContent()
    : _line(addChild(make<Quad>(1, LINE_THICKNESS, Colour::WHITE))),
      _label(addChild(make<FallbackLabel>(Theme::WHITE_SMALL_LEFT_FALLBACK_LABEL))) {
    _line->setAlpha(LINE_ALPHA);
    _line->setPixelSnapping(true);
    _label->setY(TEXT_TOP * Kernel::stageHeight);
    setTouchable(false);
}

void MessageContent::setContent(std::string_view content) {
    _label->setText(std::string(trim(content)));
    invalidate(Invalid::DATA);
}

void MessageContent::commit() {
    // The row indents this view without making it narrower.
    const double margins = 2 * MARGIN * YoltBasePopup::CONTENT_AREA_NO_BUTTONS().height;
    // Without an explicit width the stage's width stands in. The margins are a share of the page's
    // height, although they are taken off the width.
    const double textWidth = explicitWidth().value_or(Kernel::stageWidth) - margins;
    _line->setWidth(textWidth);
    _label->setWidth(textWidth);
    // The label is laid out now because measure reads its width and bounds.
    _label->validate();
}

Size MessageContent::measure() {
    return {_label->width(), _label->bounds().bottom()};
}

} // namespace fennimar

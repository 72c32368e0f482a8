/*
 * Flashes a line of text that rises into place as it fades in and then fades out by itself. Each
 * new text removes the tweens of the one before, so it starts afresh.
 */
#include "table/felt/TableText.h"

#include "platform/kit/Label.h"
#include "platform/motion/Clock.h"
#include "shell/Kernel.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

constexpr double WIDTH = 0.5;
constexpr double FADE_SECONDS = 0.3;
constexpr double FADE_OUT_DELAY = 0.8;

} // namespace

TableText::TableText() : _label(addChild(make<Label>(Theme::TABLE_TEXT_LABEL))) {
    _label->setWidth(WIDTH * Kernel::contentArea.width);
    _label->setX(-WIDTH * Kernel::contentArea.width / 2);
    _label->setAlpha(0);
    setTouchable(false);
}

void TableText::setText(const std::string& text) {
    if (text.empty()) return;
    clock().removeTweens(*_label);
    _label->setText(text);
    // Brings the label's height up to date with the new text, since the next line uses it as the
    // starting offset.
    _label->validate();
    _label->setY(_label->height());
    _label->setAlpha(0);
    clock().tween(*_label, FADE_SECONDS).to(Y, 0).to(ALPHA, 1);
    // Both tweens are started together: the text is fully shown at 0.3 seconds, begins to fade at
    // 0.8 and is gone at 1.1.
    clock().tween(*_label, FADE_SECONDS).to(ALPHA, 0).delay(FADE_OUT_DELAY);
}

} // namespace fennimar

/*
 * Draws a label's text twice, black below and coloured above, and blinks by hiding the upper one.
 * One shared timer dispatches the beat to the labels that listen. Commit finds the current
 * renderer and rebuilds the black copy when it has changed; layout then gives the copy the same
 * text, state and bounds.
 */
#include "ui/controls/FlashingLabel.h"

#include "platform/motion/Clock.h"
#include "style/Colour.h"
#include "ui/text/BitmapFontTextRenderer.h"

namespace fennimar {
namespace {

// Half a second shown and half a second hidden, so a full blink takes one second.
constexpr double FLASH_SECONDS = 0.5;

/// The beat that all flashing labels share, from the first one to the end of the run.
class Flasher : public Single<Flasher> {
public:
    static constexpr Event<bool> FLASH{"flash"};

    Flasher() {
        clock().every(FLASH_SECONDS, guarded([this] {
                          _shown = !_shown;
                          dispatch(FLASH, _shown);
                      }));
    }

private:
    bool _shown = true;
};

void recolour(BitmapFontTextRenderer& renderer, Rgb colour) {
    const SharedTextFormat format = renderer.currentTextFormat();
    if (format->color == colour) return;
    // The format is shared with other texts, so the colour is changed in a copy.
    const auto own = std::make_shared<BitmapFontTextFormat>(*format);
    own->color = colour;
    renderer.setTextFormat(own);
}

} // namespace

FlashingLabel::FlashingLabel(std::string_view styleName, const std::optional<std::string>& text)
    : Label(styleName, text) {
    listen(Flasher::Instance(), Flasher::FLASH, &FlashingLabel::setFlashText);
}

void FlashingLabel::setFlashText(bool shown) {
    _flashText = shown;
    if (_top) _top->setVisible(shown && !text().empty());
}

void FlashingLabel::commit() {
    Label::commit();
    if (auto* top = as<BitmapFontTextRenderer>(textRenderer()); top != _top) {
        _top = top;
        makeBlackCopy();
    }
    if (_top && _colour) recolour(*_top, *_colour);
}

void FlashingLabel::makeBlackCopy() {
    if (_black) _black->dispose();
    _black = _top && textPart().factory() ? as<BitmapFontTextRenderer>(textPart().factory()()) : nullptr;
    if (!_black) return;
    recolour(*_black, Colour::BLACK);
    addChildAt(_black, 0);
}

void FlashingLabel::layout() {
    Label::layout();
    // The text may have become empty, or the renderer may be new, since the last beat.
    setFlashText(_flashText);
    if (!_black || !_top) return;
    _black->setText(_top->text());
    _black->setVisible(!text().empty());
    _black->setWordWrap(_top->wordWrap());
    _black->setOwnerState(state());
    _black->setPosition(_top->x(), _top->y());
    _black->setSize(_top->width(), _top->height());
    _black->validate();
}

} // namespace fennimar

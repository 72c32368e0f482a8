/*
 * Holds a control's text and the renderer that draws it. `commit` makes the renderer when a text
 * first needs one, replaces it when a factory changes or the fallback has to step in, and hands it
 * the current state. `measure` and `fill` then set its size within the limits that it was made
 * with.
 */
#include "platform/kit/TextPart.h"

#include <algorithm>

#include "platform/core/Instances.h"

namespace fennimar {

namespace {

// A type of its own, as `perRun` finds its object by type.
struct Defaults {
    TextRendererFactory factory;
};

} // namespace

void setDefaultTextRendererFactory(TextRendererFactory factory) {
    // Renderers already made stay as they are.
    perRun<Defaults>().factory = std::move(factory);
}

TextPart::TextPart(Control& owner) : _owner(owner) {
    owner.atDispose([this] { _factory.value = _fallbackFactory = nullptr; });
}

void TextPart::setFactory(TextRendererFactory factory) {
    if (_owner.assign(_factory, std::move(factory), Invalid::PARTS)) _isStale = true;
}

void TextPart::setFallbackFactory(TextRendererFactory factory, Fallback duration) {
    _fallbackFactory = std::move(factory);
    _fallbackDuration = duration;
    _isStale = true;
    _owner.invalidate(Invalid::PARTS);
}

void TextPart::commit() {
    // The renderer still has the text of the last commit, so a difference means that the text
    // which needed the fallback is gone.
    const bool leavesFallback =
        _usesFallback && _fallbackDuration == Fallback::FOR_THIS_TEXT && _renderer && _renderer->text() != _text;
    // Many buttons never have a label, and so never need a renderer.
    if (_text && (_isStale || leavesFallback)) {
        makeRenderer(_factory.value ? _factory.value : perRun<Defaults>().factory);
        // Read from the regular renderer only; a fallback leaves it unchanged.
        if (_renderer) _verticalAlign = _renderer->verticalAlign();
        _isStale = _usesFallback = false;
    }
    if (!_usesFallback && _fallbackFactory && !canDrawText()) {
        const auto columnWidth = _asMade.width;
        makeRenderer(_fallbackFactory);
        // A text that stands in a column keeps the column's width in any font, or its neighbours would move.
        if (!_asMade.width) _asMade.width = columnWidth;
        _usesFallback = true;
    }
    // There is none before the first text, or if no factory gave one.
    if (!_renderer) return;

    _renderer->setText(_text);
    _renderer->setVisible(_text.has_value());
    _renderer->setWordWrap(_wordWrap || _asMade.wordWrap);
    _renderer->setEnabled(_owner.isEnabled());
    _renderer->setOwnerState(_owner.state());
}

void TextPart::makeRenderer(const TextRendererFactory& factory) {
    if (_renderer) _renderer->dispose();
    _renderer = factory ? factory() : nullptr;
    if (!_renderer) return;
    // Noted now, because `measure` and `fill` overwrite these values on the renderer.
    _asMade = {_renderer->explicitWidth(),
               _renderer->explicitHeight(),
               {_renderer->maxWidth(), _renderer->maxHeight()},
               _renderer->wordWrap()};
    _owner.addChild(_renderer);
}

Size TextPart::measure(Size room) {
    if (!shown()) return {};
    // Takes back the size that `fill` left, which would otherwise be measured as the text's own.
    _renderer->setExplicitWidth(_asMade.width);
    _renderer->setExplicitHeight(_asMade.height);
    // The inner maximum keeps the upper limit from falling below 0, which `std::clamp` requires.
    // With a limit of 200, a room of 300 gives 200 and one of -5 gives 0.
    _renderer->setMaxWidth(std::clamp(room.width, 0.0, std::max(0.0, _asMade.maxSize.width)));
    _renderer->setMaxHeight(std::clamp(room.height, 0.0, std::max(0.0, _asMade.maxSize.height)));
    _renderer->validate();
    return {_renderer->width(), _renderer->height()};
}

void TextPart::fill(const Rect& area) {
    if (!shown()) return;
    _renderer->setPosition(area.x, area.y);
    // A width from the factory wins over the area: 80 stays 80 in an area of 200.
    _renderer->setExplicitWidth(_asMade.width.value_or(area.width));
    _renderer->setExplicitHeight(_asMade.height.value_or(area.height));
    _renderer->validate();
}

} // namespace fennimar

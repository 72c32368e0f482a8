#pragma once

#include "platform/kit/TextRenderer.h"

namespace fennimar {

/// One text of a control, held as a member: it makes the renderer from a factory, keeps it up to date and sizes it.
/// A size or a limit that the factory gave the renderer holds over what the control offers.
class TextPart {
public:
    /// Whether a renderer from the fallback factory also draws the texts that come after the one that needed it.
    enum class Fallback { FOR_THIS_TEXT, FROM_THEN_ON };

    explicit TextPart(Control& owner);
    TextPart(const TextPart&) = delete;

    const std::optional<std::string>& text() const { return _text; }
    void setText(const std::optional<std::string>& text) { _owner.change(_text, text, Invalid::DATA); }
    bool wordWrap() const { return _wordWrap; }
    /// A renderer also wraps when its factory said so.
    void setWordWrap(bool wordWrap) { _owner.change(_wordWrap, wordWrap, Invalid::STYLES); }

    const TextRendererFactory& factory() const { return _factory.value; }
    void setFactory(TextRendererFactory factory);
    /// Makes the renderer for the texts that the one from `factory()` cannot draw.
    void setFallbackFactory(TextRendererFactory factory, Fallback duration = Fallback::FOR_THIS_TEXT);
    bool usesFallback() const { return _usesFallback; }
    /// The vertical alignment of the renderer from `factory()`, also while the fallback stands in for it.
    VerticalAlign verticalAlign() const { return _verticalAlign; }

    /// Null until the owner has been validated.
    TextRenderer* renderer() const { return _renderer; }
    /// The renderer, if there is a text for it to show.
    TextRenderer* shown() const { return _text ? _renderer.get() : nullptr; }

    /// The owner calls these from its own `commit`, `measure` and `layout`.
    void commit();
    /// Sizes the renderer to its text, within `room`, and returns that size.
    Size measure(Size room);
    /// Gives the renderer the whole area, in which it aligns the text by its format.
    void fill(const Rect& area);

private:
    void makeRenderer(const TextRendererFactory& factory);
    bool canDrawText() const { return !_text || !_renderer || _renderer->canDraw(*_text); }

    Control& _owner;
    Ref<TextRenderer> _renderer;
    Styled<TextRendererFactory> _factory;
    TextRendererFactory _fallbackFactory;
    std::optional<std::string> _text;
    struct {
        std::optional<double> width, height;
        Size maxSize;
        bool wordWrap = false;
    } _asMade;
    Fallback _fallbackDuration = Fallback::FOR_THIS_TEXT;
    VerticalAlign _verticalAlign = VerticalAlign::TOP;
    bool _wordWrap = false;
    bool _isStale = true;
    bool _usesFallback = false;
};

} // namespace fennimar

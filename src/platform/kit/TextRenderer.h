#pragma once

#include <functional>

#include "platform/kit/Control.h"

namespace fennimar {

/// Draws the text of a label, a button or a row. The kit knows no fonts: formats belong to the subclasses.
///
/// A subclass measures in `measure()`, within its explicit or else its maximum size, and draws in `layout()`.
class TextRenderer : public Control {
public:
    /// No text measures 0 by 0; an empty text is one line high.
    const std::optional<std::string>& text() const { return _text; }
    void setText(const std::optional<std::string>& text) { change(_text, text, Invalid::DATA); }

    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wordWrap) { change(_wordWrap, wordWrap, Invalid::STYLES); }

    /// The state of the control that the text belongs to; none for a renderer that stands alone.
    std::optional<ControlState> ownerState() const { return _ownerState; }
    void setOwnerState(ControlState state) { change(_ownerState, state, Invalid::STATE); }

    /// From the top of the first line to its baseline.
    virtual double baseline() const = 0;
    /// False when the font lacks a character of the text.
    virtual bool canDraw(std::string_view /*text*/) const { return true; }
    /// Where the text stands in a renderer that is higher than it.
    virtual VerticalAlign verticalAlign() const { return VerticalAlign::TOP; }

private:
    std::optional<std::string> _text;
    std::optional<ControlState> _ownerState;
    bool _wordWrap = false;
};

using TextRendererFactory = std::function<Ref<TextRenderer>()>;

/// For the controls that neither their owner nor a style gives a factory. Without one, such a control shows no text.
void setDefaultTextRendererFactory(TextRendererFactory factory);

} // namespace fennimar

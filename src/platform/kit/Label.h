#pragma once

#include "platform/kit/SkinPart.h"
#include "platform/kit/TextPart.h"

namespace fennimar {

/// A text with a style. It is as large as its text, or aligns the text by its format within the size that it is given.
class Label : public Control {
public:
    explicit Label(std::string_view styleName = {}, const std::optional<std::string>& text = std::nullopt);

    /// Empty when there is none.
    std::string text() const { return _text.text().value_or(""); }
    /// No text measures 0 by 0; an empty text is one line high.
    void setText(const std::optional<std::string>& text) { _text.setText(text); }
    void setWordWrap(bool wordWrap) { _text.setWordWrap(wordWrap); }
    void setTextRendererFactory(TextRendererFactory factory) { _text.setFactory(std::move(factory)); }
    void setBackgroundSkin(Ref<DisplayObject> skin) { _background.set(std::move(skin)); }
    /// Null until the label has been validated.
    TextRenderer* textRenderer() const { return _text.renderer(); }

    std::type_index styleTarget() const override { return typeid(Label); }

protected:
    void commit() override;
    Size measure() override;
    void layout() override;

    TextPart& textPart() { return _text; }

private:
    TextPart _text{*this};
    SkinPart _background{*this};
};

} // namespace fennimar

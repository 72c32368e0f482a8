#pragma once

#include "platform/kit/lists/ScrollContainer.h"
#include "platform/kit/text/TextFieldTextEditor.h"

namespace fennimar {

/// A scrolling box for many lines of typed text. It raises `CHANGE` and the `SoftKeyboard` events.
///
/// It takes the focus when a touch ends, so that neither a drag that scrolls it nor its bar brings up the keyboard.
class TextArea : public ScrollContainer {
public:
    static constexpr Event<> FOCUS_IN = TextFieldTextEditor::FOCUS_IN;
    static constexpr Event<> FOCUS_OUT = TextFieldTextEditor::FOCUS_OUT;

    TextArea();

    const std::string& text() const { return _editor->document().text(); }
    void setText(std::string_view text) { _editor->setText(text); }

    bool hasFocus() const { return _editor->hasFocus(); }
    void setFocus() { _editor->setFocus(); }
    void clearFocus() { _editor->clearFocus(); }

    void setFontStyles(const DeviceTextFormat& format) { _editor->setTextFormat(format); }
    /// Around the text, and scrolling with it.
    void setTextPadding(double padding) { _editor->setPadding(padding); }

    /// Disabling it takes its focus.
    void setEnabled(bool enabled) override;
    std::type_index styleTarget() const override { return typeid(TextArea); }

protected:
    void layout() override;

private:
    void onTextTouch(const Touch& touch);
    void revealCaret();

    Ref<TextFieldTextEditor> _editor;
    /// Where the text was scrolled to when the present touch began.
    std::optional<double> _touchedAt;
};

} // namespace fennimar

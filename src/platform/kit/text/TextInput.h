/*
 * Declares a text box that is a shell around an editor child. The text, its limits and the focus
 * live in the editor and are passed straight through, while formats, prompt and skins are held
 * here and applied when the control is next validated.
 */
#pragma once

#include "platform/kit/SkinPart.h"
#include "platform/kit/TextPart.h"
#include "platform/kit/text/TextFieldTextEditor.h"

namespace fennimar {

/// A box for one line of typed text, with a prompt while it is empty. It raises `CHANGE` and the `SoftKeyboard` events.
class TextInput : public Control {
public:
    // The editor raises its events on the input, so a listener on the input hears them under these
    // names.
    static constexpr Event<> ENTER = TextFieldTextEditor::ENTER;
    static constexpr Event<> FOCUS_IN = TextFieldTextEditor::FOCUS_IN;
    static constexpr Event<> FOCUS_OUT = TextFieldTextEditor::FOCUS_OUT;

    explicit TextInput(std::string_view styleName = {});

    // Hands out a reference, so a caller that needs the old text after a change must copy it
    // first.
    const std::string& text() const { return _editor->document().text(); }
    void setText(std::string_view text) { _editor->setText(text); }
    // An input without a prompt and one with an empty prompt both give an empty string.
    std::string prompt() const { return _prompt.text().value_or(""); }
    void setPrompt(const std::string& prompt) { _prompt.setText(prompt); }
    /// The characters that may be typed, as in "A-Za-z0-9 ", and how many.
    void setRestriction(std::string_view restriction) { _editor->document().setRestriction(restriction); }
    void setMaxChars(std::size_t maxChars) { _editor->document().setMaxChars(maxChars); }

    bool hasFocus() const { return _editor->hasFocus(); }
    void setFocus() { _editor->setFocus(); }
    void clearFocus() { _editor->clearFocus(); }

    void setBackgroundSkin(Ref<DisplayObject> skin) { _background.set(std::move(skin)); }
    void setBackgroundDisabledSkin(Ref<DisplayObject> skin) { _disabledBackground.set(std::move(skin)); }
    void setFontStyles(const DeviceTextFormat& format) { assign(_format, format, Invalid::STYLES); }
    // Until this is set, a disabled input is shown in the ordinary format.
    void setDisabledFontStyles(const DeviceTextFormat& format) { assign(_disabledFormat, format, Invalid::STYLES); }
    void setPromptFactory(TextRendererFactory factory) { _prompt.setFactory(std::move(factory)); }
    void setKeyboard(TextEntry::Keyboard keyboard, TextEntry::ReturnKey returnKey) {
        _editor->setKeyboard(keyboard, returnKey);
    }

    /// Disabling it takes its focus.
    void setEnabled(bool enabled) override;
    std::type_index styleTarget() const override { return typeid(TextInput); }

protected:
    void commit() override;
    Size measure() override;
    void layout() override;

private:
    void onTouch(const Touch& touch);

    // Keeps a plain reference to this input, so it must not be used after the input is gone.
    Ref<TextFieldTextEditor> _editor;
    TextPart _prompt{*this};
    SkinPart _background{*this};
    SkinPart _disabledBackground{*this};
    Styled<DeviceTextFormat> _format;
    Styled<std::optional<DeviceTextFormat>> _disabledFormat;
};

} // namespace fennimar

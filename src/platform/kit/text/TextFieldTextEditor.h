#pragma once

#include "platform/devicetext/DeviceTextLayout.h"
#include "platform/devicetext/TextDocument.h"
#include "platform/kit/text/TextFocus.h"
#include "platform/motion/Animation.h"
#include "platform/runtime/TextEntry.h"

namespace fennimar {

class DeviceTextPicture;
class Quad;

/// The part of a text input or text area that shows the text, the caret and the selection, and takes the keys.
///
/// It measures as high as its text. A single line is centred in its height and slides sideways to keep the caret in
/// view; many lines wrap. Its events, and `CHANGE`, are raised on the field that it belongs to.
class TextFieldTextEditor : public Control {
public:
    static constexpr Event<> FOCUS_IN{"focusIn"};
    static constexpr Event<> FOCUS_OUT{"focusOut"};
    /// The Enter key, on a single line.
    static constexpr Event<> ENTER{"enter"};
    /// The player has typed or moved the caret.
    static constexpr Event<> CARET_MOVED{"caretMoved"};

    TextFieldTextEditor(Control& field, TextDocument::Lines lines);

    TextDocument& document() { return _document; }
    void setText(std::string_view text);
    void setTextFormat(const DeviceTextFormat& format) { change(_format, format, Invalid::STYLES); }
    /// What an on-screen keyboard is asked for.
    void setKeyboard(TextEntry::Keyboard keyboard, TextEntry::ReturnKey returnKey);
    /// Nothing is drawn above or below this part of the editor's height.
    void setRowsInView(double top, double height);

    bool hasFocus() const { return _focus != nullptr; }
    /// Does nothing for a field that is disabled or off stage.
    void setFocus();
    void clearFocus();

    /// Takes the focus and puts the caret where the touch is; a second tap there selects the word.
    void tap(const Touch& touch);
    void extendSelection(const Touch& touch);
    /// Shows the text cursor while the mouse is over the field.
    void setHovered(bool hovered);
    Rect caretBounds();

    std::string shownText() const override { return _document.text(); }

protected:
    void commit() override;
    Size measure() override;
    void layout() override;

private:
    struct Tap {
        double time;
        std::size_t caret;
    };

    /// Runs something that the player did to the document, and shows and announces what came of it.
    void edit(const std::function<void()>& action);
    void onKeyDown(const KeyPress& press);
    void onFocusLost();
    void refresh();
    void restartBlinking();
    void tellKeyboard();

    const DeviceTextLayout& layOutIn(double width);
    const DeviceTextLayout& textLayout();
    std::size_t caretAt(const Touch& touch);
    void slideToCaret(const DeviceTextLayout& text, double width);
    void showSelection(const DeviceTextLayout& text, const Rect& window);

    Control& _field;
    TextDocument _document;
    DeviceTextFormat _format;
    TextEntry _entry;
    Weak<TextFocus> _focus;
    Scheduled _blinking;
    std::optional<Tap> _lastTap;
    bool _hovered = false;

    std::optional<DeviceTextLayout> _layout;
    double _layoutWidth = 0;
    double _slide = 0;
    double _viewTop = 0;
    std::optional<double> _viewHeight;

    /// Holds the other three, in the coordinates of the layout.
    Ref<Sprite> _page;
    Ref<Sprite> _selection;
    Ref<DeviceTextPicture> _picture;
    Ref<Quad> _caret;
};

} // namespace fennimar

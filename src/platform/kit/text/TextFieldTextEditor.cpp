/*
 * Joins a text document, its layout and the drawn caret to the keyboard for the field that owns
 * it. Taking the focus creates a focus object through which key, typing and composition events
 * arrive; disposing that object leads to onFocusLost. These inputs, like taps and dragged
 * selections, change the document inside edit, which drops an outdated layout, restarts the
 * caret's blinking and raises the field's events. setText goes its own way and raises `CHANGE`
 * alone.
 */
#include "platform/kit/text/TextFieldTextEditor.h"

#include "platform/devicetext/DeviceTextPicture.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/kit/text/EditingKeys.h"
#include "platform/motion/Clock.h"
#include "platform/runtime/Runtime.h"

namespace fennimar {
namespace {

constexpr double BLINK_SECONDS = 0.5;
constexpr double DOUBLE_TAP_SECONDS = 0.35;

} // namespace

TextFieldTextEditor::TextFieldTextEditor(Control& field, TextDocument::Lines lines)
    : _field(field),
      _document(lines),
      _page(addChild(make<Sprite>())),
      _selection(_page->addChild(make<Sprite>())),
      _picture(_page->addChild(make<DeviceTextPicture>())),
      _caret(_page->addChild(make<Quad>(1, 1))) {
    setTakesAllTouches(true);
    _caret->setPixelSnapping(true);
    _caret->setVisible(false);
    listen(*this, REMOVED_FROM_STAGE, [this] { setHovered(false); });
}

void TextFieldTextEditor::setText(std::string_view text) {
    if (text == _document.text()) return;
    _document.setText(text);
    _layout.reset();
    refresh();
    _field.dispatch(CHANGE);
}

void TextFieldTextEditor::setKeyboard(TextEntry::Keyboard keyboard, TextEntry::ReturnKey returnKey) {
    // Only stored here; tellKeyboard passes them on.
    _entry.keyboard = keyboard;
    _entry.returnKey = returnKey;
}

void TextFieldTextEditor::setFocus() {
    if (hasFocus() || !_field.isEnabled() || !isOnStage()) return;
    const Ref<TextFocus> focus = TextFocus::take(_field);
    _focus = focus;
    focus->atDispose(guarded(&TextFieldTextEditor::onFocusLost));
    focus->listen(runtime(), Runtime::KEY_DOWN, [this](const KeyPress& press) { onKeyDown(press); });
    focus->listen(runtime(), Runtime::TEXT_INPUT,
                  [this](const std::string& typed) { edit([&] { _document.insert(typed); }); });
    focus->listen(runtime(), Runtime::TEXT_COMPOSITION, [this](const Composition& composition) {
        edit([&] { _document.setComposition(composition.text); });
    });
    restartBlinking();
    refresh();

    // Any listener may take the focus away again.
    if (runtime().hasSoftKeyboard()) _field.bubble(SoftKeyboard::ACTIVATING);
    // The caret's place on the screen is read after `ACTIVATING`, when listeners have had their
    // chance to move the field.
    if (hasFocus()) tellKeyboard();
    if (hasFocus() && runtime().hasSoftKeyboard()) _field.bubble(SoftKeyboard::ACTIVATE);
    if (hasFocus()) _field.dispatch(FOCUS_IN);
}

void TextFieldTextEditor::clearFocus() {
    // The cleaning up is done by onFocusLost, which the focus object calls when it is disposed.
    if (_focus) _focus->dispose();
}

void TextFieldTextEditor::onFocusLost() {
    _blinking.cancel();
    _caret->setVisible(false);
    // A composition that is still unfinished is dropped, and the layout that may have shown it
    // goes with it.
    _document.setComposition("");
    _layout.reset();
    refresh();
    _field.dispatch(FOCUS_OUT);
}

void TextFieldTextEditor::tap(const Touch& touch) {
    // The caret is found first, because taking the focus can slide the text.
    const std::size_t caret = caretAt(touch);
    // Taps at the same index at 1.00 and 1.30 seconds select the word; at 1.00 and 1.40 the second
    // merely places the caret.
    const bool again = _lastTap && _lastTap->caret == caret && touch.time - _lastTap->time < DOUBLE_TAP_SECONDS;
    _lastTap = {touch.time, caret};
    setFocus();
    if (!hasFocus() || _document.isComposing()) return;
    edit([&] { again ? _document.selectWordAt(caret) : _document.moveCaret(caret); });
}

void TextFieldTextEditor::extendSelection(const Touch& touch) {
    if (!hasFocus() || _document.isComposing()) return;
    const std::size_t caret = caretAt(touch);
    // A finger that merely trembles must not undo the selection of a word.
    if (_lastTap && _lastTap->caret == caret) return;
    // Once the finger has reached another index, coming back to the first one must move the caret
    // too, and the next tap must not count as a second.
    _lastTap.reset();
    edit([&] { _document.moveCaret(caret, true); });
}

void TextFieldTextEditor::setHovered(bool hovered) {
    // The state is recorded even when there is no runtime left to show a pointer.
    if (std::exchange(_hovered, hovered) == hovered || !Runtime::instanceExists()) return;
    runtime().setPointer(hovered ? Pointer::IBEAM : Pointer::ARROW);
}

void TextFieldTextEditor::onKeyDown(const KeyPress& press) {
    // The keys are the input method's until it has finished.
    if (_document.isComposing()) return;
    if (press.key == Key::ENTER && !_document.isMultiline()) return _field.dispatch(ENTER);
    // The height of a page is that of the rows in view, or the editor's own until one has been
    // set.
    edit([&] { applyEditingKey(press, _document, textLayout(), _viewHeight.value_or(height())); });
}

void TextFieldTextEditor::edit(const std::function<void()>& action) {
    // Both texts are copied before the action, because they answer different questions: the shown
    // text, which reflects a composition, decides whether the layout is outdated, and the
    // document's text whether `CHANGE` is raised. Moving the caret raises only `CARET_MOVED`.
    const std::string text = _document.text();
    const StyledText shown = _document.shownText();
    action();
    if (_document.shownText() != shown) _layout.reset();
    restartBlinking();
    refresh();
    _field.dispatch(CARET_MOVED);
    if (_document.text() != text) _field.dispatch(CHANGE);
}

void TextFieldTextEditor::refresh() {
    invalidate(Invalid::DATA);
    _field.invalidate(Invalid::DATA);
}

void TextFieldTextEditor::restartBlinking() {
    // Starting over with a visible caret keeps it from vanishing while keys follow each other
    // faster than it blinks.
    _caret->setVisible(true);
    _blinking.cancel();
    _blinking = clock().every(BLINK_SECONDS, guarded([this] { _caret->setVisible(!_caret->isVisible()); }));
}

void TextFieldTextEditor::tellKeyboard() {
    const Rect caret = stage().toScreen().apply(_caret->stageBounds());
    _entry.caret = {caret.x, caret.y, caret.height};
    runtime().startTextEntry(_entry);
}

} // namespace fennimar

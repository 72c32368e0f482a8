/*
 * Measures the editor and places its text, selection and caret. All three are drawn in the
 * coordinates of the laid-out text, so moving `_page` scrolls or centres them together. Measuring,
 * drawing and finding the caret under a touch share one cached layout, which is rebuilt when it is
 * missing or the width differs.
 */
#include <algorithm>

#include "platform/devicetext/DeviceTextPicture.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/kit/text/TextFieldTextEditor.h"

namespace fennimar {
namespace {

constexpr double CARET_WIDTH = 0.7;
constexpr Rgb SELECTION_COLOUR = 0x4F8FF0;
constexpr double SELECTION_ALPHA = 0.5;

} // namespace

void TextFieldTextEditor::setRowsInView(double top, double height) {
    change(_viewTop, top, Invalid::SCROLL);
    change(_viewHeight, height, Invalid::SCROLL);
}

Rect TextFieldTextEditor::caretBounds() {
    return textLayout().caretBounds(_document.shownCaret()).movedBy(_page->position());
}

void TextFieldTextEditor::commit() {
    if (isInvalid(Invalid::STYLES)) _layout.reset();
}

Size TextFieldTextEditor::measure() {
    const Rect text = layOutIn(room().width).bounds();
    return padded({text.width + CARET_WIDTH, text.height});
}

void TextFieldTextEditor::layout() {
    const Rect area = innerArea();
    const DeviceTextLayout& text = layOutIn(area.width);
    const Rect lines = text.bounds();

    // The rows in view, moved into the page's coordinates: with an inner area at y 4 and rows from
    // 100 down, the window starts at 96.
    Rect window{-area.x, _viewTop - area.y, width(), _viewHeight.value_or(height())};
    if (_document.isMultiline()) {
        _page->setPosition(area.x, area.y);
    } else {
        slideToCaret(text, area.width);
        _page->setPosition(area.x - _slide, area.y + (area.height - lines.height) / 2);
        window = {_slide, -lines.height, area.width, 3 * lines.height};
    }
    _picture->show(text, window);
    showSelection(text, window);

    const Rect caret = text.caretBounds(_document.shownCaret());
    _caret->setColour(_format.color);
    _caret->setPosition(caret.x, caret.y);
    _caret->setSize(CARET_WIDTH, caret.height);
    if (hasFocus()) tellKeyboard();
}

const DeviceTextLayout& TextFieldTextEditor::layOutIn(double width) {
    if (!_layout || _layoutWidth != width) {
        // Leaves the room that `measure` adds, so that a caret after the last letter of a full
        // line still fits.
        const TextBox box{width - CARET_WIDTH, _document.isMultiline()};
        _layout.emplace(_document.shownText(), _format, stage().contentScale(), box);
        _layoutWidth = width;
    }
    return *_layout;
}

const DeviceTextLayout& TextFieldTextEditor::textLayout() {
    // Comes first, so that a pending change of format has dropped the old layout and the page
    // stands where it should.
    validate();
    return layOutIn(innerArea().width);
}

std::size_t TextFieldTextEditor::caretAt(const Touch& touch) {
    const DeviceTextLayout& text = textLayout();
    const Point point = touch.positionIn(*_page);
    // Only the sideways position counts on a single line, so a touch a little above or below it
    // still finds its letter.
    if (!_document.isMultiline()) return text.caretAt({point.x, text.bounds().centre().y});
    return point.y > text.bounds().bottom() ? _document.text().size() : text.caretAt(point);
}

void TextFieldTextEditor::slideToCaret(const DeviceTextLayout& text, double width) {
    const double room = width - CARET_WIDTH;
    const double caret = text.caretBounds(hasFocus() ? _document.shownCaret() : 0).x;
    const double furthest = text.bounds().right() - room;
    // Moves no further than it must. With a room of 100 and text ending at 250, a caret at 180
    // slides it from 0 to 80; a caret then at 30 brings it back to 30. Text shorter than the room
    // makes `furthest` negative, and the outer `max` keeps the slide at 0.
    _slide = std::max(std::min({std::max(_slide, caret - room), caret, furthest}), 0.0);
}

void TextFieldTextEditor::showSelection(const DeviceTextLayout& text, const Rect& window) {
    _selection->disposeChildren();
    if (!hasFocus() || _document.isComposing()) return;
    for (const Rect& range : text.rangeBounds(_document.selectionBegin(), _document.selectionEnd())) {
        if (!range.intersects(window)) continue;
        _selection->addChild(make<Quad>(range.intersection(window), SELECTION_COLOUR))->setAlpha(SELECTION_ALPHA);
    }
}

} // namespace fennimar

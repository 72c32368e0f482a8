/*
 * Joins a button to a list that is on the stage only while open. The list lives as long as the
 * picker and holds the items and the selection; the picker listens to both and refreshes the
 * button's label on its next commit. Opening puts the list into a new overlay on the stage, and
 * closing takes it out and disposes the overlay.
 */
#include "platform/kit/lists/PickerList.h"

#include <algorithm>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace fennimar {

PickerList::PickerList() {
    // Whatever its style says, a list that is longer than the screen has to scroll.
    _list->setScrollPolicy(ScrollPolicy::AUTO);
    // The list began listening to the collection in its own constructor. `onItemsChanged` counts
    // on it having dropped the old selection already.
    listen(dataProvider(), ListCollection::CHANGE, &PickerList::onItemsChanged);
    listen(*_list, CHANGE, &PickerList::onSelectionChanged);
    listen(*_list, ListBase::TRIGGERED, &PickerList::closeList);
    // The overlay is a child of the stage, not of the picker, and would otherwise stay behind.
    listen(*this, REMOVED_FROM_STAGE, &PickerList::closeList);
}

void PickerList::openList() {
    if (isOpen() || !isOnStage()) return;
    _overlay = stage().addChild(make<Sprite>());
    // Invisible and as large as the stage, it lies below the list, which is added later, and so
    // takes the touches that miss it.
    const auto outside = _overlay->addChild(make<Quad>(stage().localBounds()));
    outside->setAlpha(0);
    listen(*outside, TOUCH, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ENDED) closeList();
    });
    _overlay->addChild(_list);
    placeList();
}

void PickerList::closeList() {
    if (!isOpen()) return;
    // The list is needed for the next opening, so it leaves the overlay before that is disposed.
    _list->removeFromParent();
    _overlay->dispose();
}

void PickerList::placeList() {
    validate();
    const Rect picker = stageBounds();
    const double below = stage().stageHeight() - picker.bottom();
    _list->setWidth(picker.width);
    // On a stage 800 high, a picker from 600 to 640 has 160 below and 600 above. A list of 150
    // opens below at 640, one of 300 above at 300. One too tall for below is at most `picker.y`
    // high, so it never passes the top.
    _list->setMaxHeight(std::max(below, picker.y));
    _list->validate();
    _list->setPosition(picker.x, _list->height() <= below ? picker.bottom() : picker.y - _list->height());
}

void PickerList::commit() {
    if (isInvalid(Invalid::PARTS)) makeButton();
    _button->setLabel(selectedItem() ? selectedItem()->label() : "");
    _button->setEnabled(isEnabled());
    if (!isEnabled()) closeList();
}

void PickerList::makeButton() {
    if (_button) _button->dispose();
    _button = _buttonFactory.value ? _buttonFactory.value() : make<Button>();
    _button->addStyleName(_buttonStyle);
    if (explicitWidth()) _button->setWidth(width());
    if (explicitHeight()) _button->setHeight(height());
    listen(*addChild(_button), Button::TRIGGERED, &PickerList::openList);
}

Size PickerList::measure() {
    _button->setExplicitWidth(explicitWidth());
    _button->setExplicitHeight(explicitHeight());
    _button->validate();
    return _button->size();
}

void PickerList::layout() {
    _button->setSize(size());
    _button->validate();
}

void PickerList::onItemsChanged() {
    invalidate(Invalid::DATA);
    // With no items left, index 0 gives null and the selection stays empty.
    if (!selectedItem()) setSelectedIndex(0);
}

void PickerList::onSelectionChanged() {
    invalidate(Invalid::DATA);
    // On the way from one set of items to the next the list selects nothing, which is no news to the picker's owner.
    if (selectedItem() || dataProvider().isEmpty()) dispatch(CHANGE);
}

void PickerList::onDispose() {
    closeList();
    // The list is never the picker's own child, so it is disposed here by name.
    _list->dispose();
    _buttonFactory = {};
    Control::onDispose();
}

} // namespace fennimar

/*
 * Takes its size from its items, by the arrangement or else by how far they reach, and moves them
 * only if there is an arrangement.
 */
#include "platform/kit/LayoutGroup.h"

#include <algorithm>

namespace fennimar {

LayoutGroup::LayoutGroup(std::string_view styleName) {
    setStyleName(styleName);
}

std::vector<DisplayObject*> LayoutGroup::items() const {
    std::vector<DisplayObject*> items(children().begin(), children().end());
    std::erase(items, _background.get());
    return items;
}

Size LayoutGroup::measure() {
    if (_arrangement.value) return padded(_arrangement.value->measure(items()));
    // Grows from 0 by 0 to the farthest edges, without padding: an item 50 wide at x 10 gives 60.
    Size extent;
    for (DisplayObject* item : items()) {
        item->validate();
        extent = {std::max(extent.width, item->bounds().right()), std::max(extent.height, item->bounds().bottom())};
    }
    return extent;
}

void LayoutGroup::layout() {
    _background.fill(localBounds());
    if (_arrangement.value) _arrangement.value->place(items(), innerArea());
}

} // namespace fennimar

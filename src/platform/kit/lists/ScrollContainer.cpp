/*
 * Puts one object into the scroller's content and has it measured again when it resizes.
 */
#include "platform/kit/lists/ScrollContainer.h"

#include <algorithm>
#include <cmath>

namespace fennimar {

void ScrollContainer::setScrolled(Ref<DisplayObject> scrolled) {
    if (_scrolled) {
        unlisten(*_scrolled, RESIZE);
        _scrolled->removeFromParent();
    }
    _scrolled = content().addChild(std::move(scrolled));
    listen(*_scrolled, RESIZE, [this] {
        // Arranging sets the object's width, so a resize during validation must not call for
        // another one.
        if (!isValidating()) invalidate(Invalid::SIZE);
    });
    invalidate(Invalid::SIZE);
}

void ScrollContainer::reveal(const Rect& area) {
    validate();
    // In a view 100 high at 0, an area from 120 to 150 scrolls to 50; one taller than the view
    // shows its top.
    setScrollPosition(std::min(area.y, std::max(scrollPosition(), area.bottom() - viewPort().height)));
}

Size ScrollContainer::arrangeContent(Size view) {
    if (!_scrolled) return {};
    if (auto* control = as<Control>(_scrolled)) {
        if (std::isfinite(view.width)) control->setWidth(view.width);
        control->validate();
    }
    return {_scrolled->width(), _scrolled->height()};
}

} // namespace fennimar

#pragma once

#include "platform/kit/lists/Scroller.h"

namespace fennimar {

/// Scrolls one display object up and down. A control is made as wide as the view and measures its own height.
class ScrollContainer : public Scroller {
public:
    /// The one before is taken out, and is not disposed.
    void setScrolled(Ref<DisplayObject> scrolled);
    /// Scrolls no further than it takes to show this part of the scrolled object, such as a caret.
    void reveal(const Rect& area);

protected:
    Size arrangeContent(Size view) override;

private:
    Weak<DisplayObject> _scrolled;
};

} // namespace fennimar

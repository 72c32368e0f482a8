#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/kit/lists/ListItem.h"

namespace fennimar {

/// A record whose row can open to show something more: the players at a table, the body of a message.
class ItemWithExtra : public ListItem {
public:
    using ListItem::ListItem;

    DisplayObject* extra() const { return _extra; }
    /// The view that made the extra keeps it. The row follows when its item is next updated in the list's collection.
    void setExtra(DisplayObject* extra) { _extra = extra; }

private:
    Weak<DisplayObject> _extra;
};

} // namespace fennimar

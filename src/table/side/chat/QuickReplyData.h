#pragma once

#include "platform/kit/lists/ListItem.h"

namespace fennimar {

/// A ready-made chat message, which is its label.
struct QuickReplyData : ListItem {
    using ListItem::ListItem;
};

} // namespace fennimar

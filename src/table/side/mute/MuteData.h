#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/kit/lists/ListItem.h"
#include "session/BlockHelper.h"
#include "style/Resource.h"

namespace fennimar {

/// One of the things that the mute panel can stop, and the column that it has there.
struct MuteColumn {
    int setting;
    std::string_view icon;
    /// Where its toggles begin within a row, of the reference width.
    double left;
};

inline constexpr std::array MUTE_COLUMNS{
    MuteColumn{BlockHelper::LOVE, Resource::GFX_MUTE_USERS_LOVE_ICON, 0.19},
    MuteColumn{BlockHelper::CHAT, Resource::GFX_MUTE_USERS_CHAT_ICON, 0.244},
    MuteColumn{BlockHelper::GIFTS, Resource::GFX_MUTE_USERS_GIFT_ICON, 0.298},
};

/// A row of the mute panel: a user, or the heading of a group of them.
struct MuteData : ListItem {
    explicit MuteData(std::string label, std::string userId = {})
        : ListItem(std::move(label)), userId(std::move(userId)) {}

    bool isHeading() const { return userId.empty(); }

    /// The database id.
    const std::string userId;
    /// By column.
    std::array<bool, MUTE_COLUMNS.size()> muted{};
};

} // namespace fennimar

#pragma once

#include <string>

#include "platform/kit/lists/ListItem.h"

namespace fennimar {

class Avatar;

/// A player in one of a profile's lists: their picture and their name.
class FriendData : public ListItem {
public:
    /// The side of the picture, as a fraction of the stage's height.
    static constexpr double AVATAR_SIDE = 0.154;

    FriendData(std::string userId, std::string userName);

    DisplayObject* icon() const override;

    const std::string userId;
    const Ref<Avatar> avatar;
};

} // namespace fennimar

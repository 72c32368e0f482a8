#pragma once

#include <string>

#include "platform/kit/lists/ListItem.h"

namespace fennimar {

class Avatar;

/// A buddy who can be invited. The tick is kept here, because rows are reused as the list scrolls.
struct InviteData : ListItem {
    InviteData(std::string id, std::string name, bool elite);

    const std::string userId;
    const Ref<Avatar> avatar;
    const bool isElite;
    bool selected = false;

protected:
    void onDispose() override;
};

} // namespace fennimar

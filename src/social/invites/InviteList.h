#pragma once

#include <string>
#include <vector>

#include "platform/kit/Control.h"

namespace fennimar {

class Label;
class List;
class Reply;

/// The player's online buddies, each with a tick box. It asks the server for them itself.
///
/// `CHANGE` follows each tick, and each new list of buddies, which drops the ticks.
class InviteList : public Control {
public:
    InviteList();

    /// For a room that does not exist yet, the buddies in the player's present room are listed too.
    void setIsCreatingPrivateRoom(bool isCreating) { _isCreatingPrivateRoom = isCreating; }
    /// Shown while there is nobody to list.
    void setNoFriendsMessage(const std::string& message);

    /// The database ids of the ticked buddies, in the order of the list.
    std::vector<std::string> getSelectedUsers() const;

protected:
    void layout() override;

private:
    void onReply(const Reply& reply);

    Ref<List> _list;
    Ref<Label> _noFriends;
    bool _isCreatingPrivateRoom = false;
};

} // namespace fennimar

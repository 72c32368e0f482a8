#pragma once

#include "platform/kit/Control.h"

namespace fennimar {

// TODO: a stand-in.
class InviteList : public Control {
public:
    void setIsCreatingPrivateRoom(bool) {}
    std::vector<std::string> getSelectedUsers() const { return {}; }
};

} // namespace fennimar

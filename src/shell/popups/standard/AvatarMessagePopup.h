#pragma once

#include "shell/popups/standard/BaseImageMessagePopup.h"

namespace fennimar {

class Avatar;

/// A message beside a player's picture.
class AvatarMessagePopup : public BaseImageMessagePopup {
public:
    using BaseImageMessagePopup::BaseImageMessagePopup;

    /// The player's database id.
    const std::string& userId() const { return _userId; }
    void setUserId(std::string userId);

protected:
    void init() override;

    Ref<Avatar> _avatar;

private:
    std::string _userId;
};

} // namespace fennimar

/*
 * Puts a player's picture into the frame of an image message popup, and accepts the player's id
 * both before and after the popup is built.
 */
#include "shell/popups/standard/AvatarMessagePopup.h"

#include "shell/pictures/Avatar.h"

namespace fennimar {

void AvatarMessagePopup::setUserId(std::string userId) {
    _userId = std::move(userId);
    // Before `init` there is no avatar, so the id waits in `_userId` and `init` hands it over.
    if (_avatar) _avatar->setUserId(_userId);
}

void AvatarMessagePopup::init() {
    BaseImageMessagePopup::init();
    _avatar = _imageContainer->addChild(make<Avatar>());
    _avatar->setSize(imageArea().size());
    _avatar->setUserId(_userId);
}

} // namespace fennimar

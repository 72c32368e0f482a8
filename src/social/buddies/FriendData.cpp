/*
 * Creates the player's avatar along with the record, sized from the stage's height, and offers it
 * to the list as the icon.
 */
#include "social/buddies/FriendData.h"

#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"

namespace fennimar {

FriendData::FriendData(std::string userId, std::string userName)
    : ListItem(std::move(userName)), userId(std::move(userId)), avatar(make<Avatar>()) {
    avatar->setSize(Size{AVATAR_SIDE, AVATAR_SIDE} * Kernel::stageHeight);
    avatar->setHasBackground(true);
    // The parameter was moved from above, so the member is read.
    avatar->setUserId(this->userId);
}

DisplayObject* FriendData::icon() const {
    return avatar;
}

} // namespace fennimar

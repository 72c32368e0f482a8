/*
 * Builds the data behind a buddy's row, with a square avatar sized by the stage's height, and
 * disposes of that avatar together with the item.
 */
#include "social/invites/InviteData.h"

#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"

namespace fennimar {

namespace {

constexpr double AVATAR_SIDE = 0.156;

} // namespace

InviteData::InviteData(std::string id, std::string name, bool elite)
    : ListItem(std::move(name)), userId(std::move(id)), avatar(make<Avatar>()), isElite(elite) {
    avatar->setSize(AVATAR_SIDE * Kernel::stageHeight, AVATAR_SIDE * Kernel::stageHeight);
    // Reads the member, because the parameter has been moved from.
    avatar->setUserId(userId);
}

void InviteData::onDispose() {
    avatar->dispose();
    ListItem::onDispose();
}

} // namespace fennimar

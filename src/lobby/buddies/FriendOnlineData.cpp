/*
 * Turns one server record into a list item, with the buddy's name as its label and an avatar ready
 * to show.
 */
#include "lobby/buddies/FriendOnlineData.h"

#include "platform/core/Fields.h"
#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"

namespace fennimar {

namespace {

// Positions within the record. The numbers left out are fields that aren't read here.
enum Field { USER_ID = 0, USER_NAME = 1, ZONE_ID = 5, ROOM_ID = 6, ROOM_NAME = 12, INVITED = 13 };

// Of the stage's height, for both sides: a stage of 800 gives a square of 76.
constexpr double AVATAR_SIZE = 0.095;

} // namespace

FriendOnlineData::FriendOnlineData(const Fields& record)
    : ListItem(record.text(USER_NAME)),
      avatar(make<Avatar>()),
      zoneId(record.integer(ZONE_ID)),
      roomId(record.integer(ROOM_ID)),
      roomName(record.text(ROOM_NAME)),
      isInvited(record.integer(INVITED) == 1) {
    avatar->setSize(AVATAR_SIZE * Kernel::stageHeight, AVATAR_SIZE * Kernel::stageHeight);
    avatar->setUserId(record.text(USER_ID));
}

} // namespace fennimar

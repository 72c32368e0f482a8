/*
 * Asks the server for the player's buddies and lists those who are online, leaving out the ones
 * already in the player's room unless a new room is being made. Until the reply is in, the list is
 * hidden and a text stands in its place, as it does when nobody qualifies. Ticks live in the row
 * data, from which getSelectedUsers collects the ids.
 */
#include "social/invites/InviteList.h"

#include "game/zones/ZoneDisplayNames.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "session/ServerConnection.h"
#include "shell/text/StringData.h"
#include "social/invites/InviteData.h"
#include "social/invites/InviteListAccessory.h"
#include "style/Theme.h"
#include "ui/lists/AccessoryPool.h"
#include "ui/lists/List.h"

namespace fennimar {

namespace {

constexpr int POOLED_ACCESSORIES = 9;
/// Of the picker's height, on each side of the text that stands in for the list.
constexpr double MESSAGE_MARGIN = 0.038;

struct Buddy {
    explicit Buddy(const Fields& row)
        : userId(row.text(0)),
          name(row.text(1)),
          isOnline(row.integer(4) == 1),
          zoneId(row.integer(5)),
          roomId(row.integer(6)),
          isElite(row.flag(14)) {}

    std::string userId;
    std::string name;
    bool isOnline;
    int zoneId;
    /// Of a private room, its number in the database.
    int roomId;
    bool isElite;
};

// Gives -1 if the player is in no room or in one that is not private. Otherwise only the digits of
// the variable count: "room42" gives 42.
int ownPrivateRoomNumber() {
    const ServerConnection& connection = ServerConnection::Instance();
    const Room* room = connection.getActiveRoom();
    if (!room || connection.currentZone() != ZoneDisplayNames::PRIVATE_ROOMS) return -1;
    std::string digits = room->getVariable("dbID");
    std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
    return toInteger(digits);
}

// Private rooms are matched by their database number and others by the id of the active room. The
// two numberings must not be mixed, or a buddy elsewhere could pass for one in the same room.
bool isInOwnRoom(const Buddy& buddy) {
    if (buddy.zoneId == ZoneDisplayNames::PRIVATE_ROOMS_ID) return buddy.roomId == ownPrivateRoomNumber();
    return buddy.roomId == ServerConnection::Instance().getActiveRoomId();
}

} // namespace

InviteList::InviteList()
    : _list(addChild(make<List>(Theme::SHOP_LIST))),
      _noFriends(addChild(
          make<Label>(Theme::WHITE_MEDIUM_LABEL_TIGHT, StringData::getString("CREATE_PRIVATE_ROOM_NO_FRIENDS")))) {
    // The pool has to be there before any row is made, since each row takes its accessory from it.
    AccessoryPool<InviteListAccessory>::install(*this, POOLED_ACCESSORIES);
    _list->setItemRendererFactory(InviteListAccessory::itemRendererFactory);
    // Buddies are picked by their tick boxes, so the list's own selection is off.
    _list->setSelectable(false);
    _list->setVisible(false);

    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &InviteList::onReply);
    sendToZone("gFL", Json::object({{"type", 3}, {"filter", -1}}));
}

void InviteList::setNoFriendsMessage(const std::string& message) {
    _noFriends->setText(message);
}

std::vector<std::string> InviteList::getSelectedUsers() const {
    std::vector<std::string> ids;
    for (const auto& buddy : _list->dataProvider().items<InviteData>()) {
        if (buddy->selected) ids.push_back(buddy->userId);
    }
    return ids;
}

void InviteList::layout() {
    stretchOver(*_list, localBounds());
    stretchOver(*_noFriends, localBounds().inset(MESSAGE_MARGIN * height(), 0));
}

void InviteList::onReply(const Reply& reply) {
    // The listener hears every extension response, including those meant for other views.
    if (reply.name() != "rFLO") return;

    std::vector<Ref<InviteData>> rows;
    for (const Fields& row : reply.records(3, ';', '|')) {
        const Buddy buddy(row);
        // The connection's user name is compared with the buddy's id, not with the displayed name.
        if (!buddy.isOnline || buddy.userId == ServerConnection::Instance().getMyUserName()) continue;
        // The flag is read when the reply arrives, so it has to be set before then; setting it
        // later does not filter the rows again.
        if (!_isCreatingPrivateRoom && isInOwnRoom(buddy)) continue;
        rows.push_back(make<InviteData>(buddy.userId, buddy.name, buddy.isElite));
    }
    _list->setDataProvider(rows);
    _list->setVisible(!rows.empty());
    _noFriends->setVisible(rows.empty());
    // Sent last, so that a listener calling getSelectedUsers reads the new rows, in which nothing
    // is ticked yet.
    bubble(CHANGE);
}

} // namespace fennimar

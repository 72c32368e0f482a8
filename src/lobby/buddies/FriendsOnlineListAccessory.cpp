/*
 * Supplies the columns, rows and right-hand part of the list of online buddies. The accessory
 * shows where a buddy is and offers a join button when the player can follow. Accessories come
 * from a pool, so `update` sets everything that depends on the buddy. A tap bubbles up as
 * `JOIN_TRIGGERED` with the zone and room, and the joining is left to whoever listens.
 */
#include "lobby/buddies/FriendsOnlineListAccessory.h"

#include "game/zones/ZoneDisplayNames.h"
#include "lobby/GridPanel.h"
#include "lobby/buddies/FriendOnlineData.h"
#include "platform/display/Layout.h"
#include "style/TextFormat.h"
#include "style/Theme.h"
#include "ui/controls/FallbackDefaultListItemRenderer.h"
#include "ui/lists/AccessoryPool.h"
#include "ui/lists/DataGrid.h"
#include "ui/text/BitmapFontTextRenderer.h"

namespace fennimar {

namespace {

// Fractions of a row's width.
constexpr double PICTURE_WIDTH = 0.135;
constexpr double NAME_WIDTH = 0.456;
constexpr double WHERE_WIDTH = 0.14;
constexpr double SPACER_WIDTH = 0.142;
// The five widths add up to exactly 1, so widening one means narrowing another.
constexpr double JOIN_WIDTH = 0.127;

// Uses the grid's own row width, so that the header's columns and the accessory's parts line up.
double ofRow(double fraction) {
    return fraction * DataGrid::rowWidthFor(GridPanel::gridArea().width);
}

} // namespace

// Four columns for five widths: the join button's share has no heading. The first and last entries
// name no field of the item.
std::vector<HeaderData> FriendsOnlineListAccessory::columns() {
    return {
        {"BUDDIES", ofRow(PICTURE_WIDTH)},
        {"USER NAME", ofRow(NAME_WIDTH), "label", &ListItem::label},
        {"TABLE", ofRow(WHERE_WIDTH), "roomName", &FriendOnlineData::roomName},
        {"", ofRow(SPACER_WIDTH)},
    };
}

Ref<ItemRenderer> FriendsOnlineListAccessory::itemRendererFactory() {
    auto row = make<FallbackDefaultListItemRenderer>(Theme::FRIENDS_ONLINE_LIST_DEFAULT_LIST_ITEM_RENDERER);
    row->setAccessoryFunction(AccessoryPool<FriendsOnlineListAccessory>::takeFor<FriendOnlineData>);
    return row;
}

FriendsOnlineListAccessory::FriendsOnlineListAccessory()
    : _where(addChild(make<BitmapFontTextRenderer>(TextFormat::DEFAULT_FONT_BLACK_MEDIUM_BOLD))),
      _joinButton(addChild(make<Button>(Theme::JOIN_BUTTON))) {
    _where->setWidth(ofRow(WHERE_WIDTH));
    _where->setWordWrap(true);
    _where->setTouchable(false);
    // Reads `_destination` at the time of the tap, so an accessory that has been given another
    // buddy reports the current one.
    listen(*_joinButton, Button::TRIGGERED, [this] { bubble(JOIN_TRIGGERED, Destination(_destination)); });
}

void FriendsOnlineListAccessory::update(const FriendOnlineData& buddy) {
    const std::string zone = ZoneDisplayNames::getActualNameFromZoneID(buddy.zoneId);
    const bool isPrivate = zone == ZoneDisplayNames::PRIVATE_ROOMS;
    const bool isAtTable = !buddy.roomName.empty();
    _destination = {buddy.zoneId, buddy.roomId};

    // The private zone is tested first, so its room's name is never shown. Elsewhere an empty room
    // name means the lobby.
    _where->setText(isPrivate ? "Private Room" : isAtTable ? buddy.roomName : "Lobby");
    _where->validate();
    // A private room needs an invitation; any other place needs a table in a joinable zone. A
    // buddy at a "Weekly" table is listed with its name but without a button.
    _joinButton->setVisible(isPrivate ? buddy.isInvited : isAtTable && ZoneDisplayNames::CanJoin(zone));
    _joinButton->setEnabled(buddy.isJoinEnabled);
    // Needs the text's height, hence the `validate` above. In a row of 1000, the centre lies at
    // 140 + 142 + 63.5 = 345.5 from the accessory's left edge.
    centreAt(*_joinButton, {ofRow(WHERE_WIDTH + SPACER_WIDTH + JOIN_WIDTH / 2), _where->height() / 2});
}

} // namespace fennimar

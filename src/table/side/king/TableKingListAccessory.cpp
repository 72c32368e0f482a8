/*
 * Draws one row of the ranking, with the rank, the picture, the name over the amount and, at the
 * right, a share button for a player who leads the table. Rows come from a pool, so update sets
 * every part anew for the entry it is given and then lays the row out in the entry's size. Sharing
 * posts a link through the session manager, and the outcome decides whether the button can be used
 * again.
 */
#include "table/side/king/TableKingListAccessory.h"

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/net/game/Room.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "session/share/ShareData.h"
#include "shell/Config.h"
#include "shell/Kernel.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/TextFormat.h"
#include "style/Theme.h"
#include "table/ShownTable.h"
#include "table/side/king/TableKingAvatar.h"
#include "ui/ViewParts.h"
#include "ui/controls/FallbackLabel.h"
#include "ui/lists/PooledRow.h"
#include "ui/text/BitmapFontTextRenderer.h"

namespace fennimar {

namespace {

/// Of the row's width.
constexpr double RANK_WIDTH = 0.07;
// Rank, picture and text with the two gaps take 0.07 + 0.05 + 0.2 + 0.05 + 0.48 = 0.85 of the
// width. The share button starts at 0.9, so they do not meet.
constexpr double GAP = 0.05;
constexpr double AVATAR_SIDE = 0.2;
constexpr double TEXT_WIDTH = 0.48;
constexpr double SHARE_SIDE = 0.1;
/// Of the row's height.
constexpr double TEXT_TOP = 0.2;
// The name runs from 0.2 to 0.5 and the amount from 0.5 to 0.8, which centres the pair in the row.
constexpr double LINE_HEIGHT = 0.3;

} // namespace

Ref<ItemRenderer> TableKingListAccessory::itemRendererFactory() {
    return makePooledRow<TableKingListAccessory, TableKingEntry>(Theme::TABLE_KING_LIST_ITEM_RENDERER);
}

TableKingListAccessory::TableKingListAccessory()
    : _rank(addChild(make<Label>())),
      _avatar(addChild(make<TableKingAvatar>())),
      _name(addChild(make<FallbackLabel>(Theme::WHITE_MEDIUM_LEFT_FALLBACK_LABEL))),
      _amount(addChild(make<Label>(Theme::WHITE_MEDIUM_LEFT_LABEL))),
      _share(addChild(make<Button>(Theme::DOWN_SHRINK_BUTTON))) {
    // The style would wrap a long name, and there is room for one line only.
    _name->setTextRendererFactory(
        [] { return make<BitmapFontTextRenderer>(TextFormat::DEFAULT_FONT_WHITE_MEDIUM_LEFT); });
    // Validated first so that the style has been applied, since it would otherwise turn the
    // wrapping on again afterwards.
    _name->validate();
    _name->setWordWrap(false);
    _share->setSkin(Kernel::image(Resource::GFX_TABLE_KING_FACEBOOK_BUTTON));
    listen(*_share, Button::TRIGGERED, &TableKingListAccessory::share);
}

void TableKingListAccessory::update(const TableKingEntry& entry) {
    const bool isKing = entry.rank == 1;
    _rank->setText(std::to_string(entry.rank));
    _avatar->setUserId(entry.uid);
    _avatar->setIsTableKing(isKing);
    _name->setText(entry.firstName);
    _amount->setText(MoneyUtil::chips(entry.highestCash));
    // Needs both conditions, so other players see the crown but no button, and the player's own
    // row has none below the first rank.
    _share->setVisible(isKing && entry.uid == ServerConnection::Instance().getMyUserName());
    // A reused row may still have the button switched off by an earlier share.
    setAvailable(*_share, true);
    layOut(entry.size);
}

// Works from left to right, each part placed by the one before it. In a row of 300 by 60 the rank
// takes 21, the picture is 60 wide at 36 and the text starts at 36 + 60 + 15 = 111.
void TableKingListAccessory::layOut(Size row) {
    const double gap = GAP * row.width;
    stretchOver(*_rank, {0, 0, RANK_WIDTH * row.width, row.height});

    const double side = AVATAR_SIDE * row.width;
    _avatar->setSide(side);
    _avatar->setPosition(_rank->width() + gap, (row.height - side) / 2);

    const Rect line{_avatar->x() + side + gap, TEXT_TOP * row.height, TEXT_WIDTH * row.width, LINE_HEIGHT * row.height};
    stretchOver(*_name, line);
    stretchOver(*_amount, line.movedBy({0, line.height}));

    _share->setSize(SHARE_SIDE * row.width, SHARE_SIDE * row.width);
    placeIn(*_share, Rect::ofSize(row), Anchor::RIGHT);
}

void TableKingListAccessory::share() {
    const Room* room = shownTableRoom();
    // The title names the room, so without a shown table nothing is shared and the button stays as
    // it was.
    if (!room) return;
    const GenericShareData post(
        StringData::getString("TABLE_KING_SHARE_TITLE", UserData::Instance().userName(), room->getName()),
        StringData::getString("TABLE_KING_SHARE_MESSAGE", Config::GAME_NAME));

    // Switched off before the dialog is asked for, so a second touch cannot start another share. A
    // success leaves it off until the next update, and any other outcome switches it on.
    setAvailable(*_share, false);
    const auto onShared = [this](const ShareOutcome& outcome) { setAvailable(*_share, !outcome.success); };
    SessionManager::Instance().shareLink(post.getLink(Config::BASE_URL), guarded(onShared));
}

} // namespace fennimar

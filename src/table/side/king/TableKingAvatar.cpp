/*
 * Lays a crown over a player's picture and sizes both from the one side given to setSide, which
 * therefore has to be called before the two fit together.
 */
#include "table/side/king/TableKingAvatar.h"

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

/// Of the avatar's side.
constexpr double CROWN_WIDTH = 0.55;
// Near the lower edge: with a side of 100 the crown is 55 wide and centred at 50, 92.
constexpr Anchor CROWN_CENTRE{0.5, 0.92};

} // namespace

TableKingAvatar::TableKingAvatar()
    : _avatar(addChild(make<Avatar>())),
      _crown(addChild(Kernel::image(Resource::GFX_TABLE_PROFILE_AVATAR_TABLE_KING_BOW))) {
    _avatar->setSkin(Kernel::image(Resource::GFX_TABLE_KING_AVATAR_BORDER));
    // Touches on the crown are left to the picture beneath it.
    _crown->setTouchable(false);
}

void TableKingAvatar::setUserId(const std::string& userId) {
    _avatar->setUserId(userId);
}

void TableKingAvatar::setSide(double side) {
    _avatar->setSize(side, side);
    fitWidth(*_crown, CROWN_WIDTH * side);
    centreAt(*_crown, Rect{0, 0, side, side}.at(CROWN_CENTRE));
}

void TableKingAvatar::setIsTableKing(bool isTableKing) {
    _crown->setVisible(isTableKing);
}

} // namespace fennimar

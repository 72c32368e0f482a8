/*
 * Stacks a picture, a sit-out grid, a reef and a bow, all laid out from one size in the
 * constructor. The later methods change visibility, alpha, texture or picture and leave that
 * layout alone. Sitting out is also announced by an event, which PlayerUserBox uses to check its
 * refill button again.
 */
#include "table/seats/UserAvatar.h"

#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"
#include "style/Resource.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

constexpr double SAT_OUT_ALPHA = 0.6;
constexpr double BOW_WIDTH = 0.395;
constexpr Anchor BOW_FOOT{0.5, 0.15};

} // namespace

// The initialisers run in the order of the fields in the class, which makes that order the
// stacking order too: moving a field would change what covers what.
UserAvatar::UserAvatar(double size)
    : _size(size),
      _avatar(addChild(make<Avatar>(Theme::AVATAR_ROUND_BORDER))),
      _sitoutGrid(addChild(Kernel::image(Resource::GFX_TABLE_PROFILE_AVATAR_SITOUT_GRID))),
      _reef(addChild(Kernel::image(Resource::GFX_TABLE_PROFILE_AVATAR_REEF))),
      _bow(addChild(Kernel::image(Resource::GFX_TABLE_PROFILE_AVATAR_TABLE_KING_BOW))) {
    const Rect area{0, 0, size, size};
    _avatar->setSize(size, size);
    stretchOver(*_sitoutGrid, area);
    _sitoutGrid->setVisible(false);
    fitHeight(*_reef, size);
    centreIn(*_reef, area);
    fitWidth(*_bow, BOW_WIDTH * size);
    // For a size of 100 the bow is 39.5 wide and its foot stands at (50, 15), from where it rises
    // over the picture's top edge.
    place(*_bow, area.at(BOW_FOOT), Anchor::BOTTOM);
    updateTableKing(false);
    for (Image* mark : {_sitoutGrid.get(), _reef.get(), _bow.get()}) mark->setTouchable(false);
}

void UserAvatar::setSatout(bool isSatout) {
    _isSatout = isSatout;
    _sitoutGrid->setVisible(isSatout);
    setAlpha(isSatout ? SAT_OUT_ALPHA : 1);
    // Sent after the flag is stored, because listeners read isSatout. It goes out even when the
    // value has not changed.
    dispatch(SAT_OUT_SET);
}

void UserAvatar::updateAvatar(const std::string& userId, const std::string& avatarUrl) {
    // An empty URL leaves the current one in place, so callers that know just the id can leave it
    // out.
    if (!avatarUrl.empty()) _avatar->setUrl(avatarUrl);
    _avatar->setUserId(userId);
}

void UserAvatar::updateEliteStatus(bool isElite) {
    _reef->setTexture(Kernel::texture(isElite ? Resource::GFX_TABLE_PROFILE_AVATAR_ELITE_REEF
                                              : Resource::GFX_TABLE_PROFILE_AVATAR_REEF));
}

void UserAvatar::updateTableKing(bool isTableKing) {
    _bow->setAlpha(isTableKing ? 1 : 0);
}

} // namespace fennimar

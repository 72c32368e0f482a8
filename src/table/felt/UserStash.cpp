/*
 * Shows a bet amount next to an action icon at a fixed home point. It starts hidden and without an
 * icon; setValue with a positive amount brings it back home and into view, supplying the call icon
 * if none is set. Smaller values change only the stored number, so taking the stash off the felt
 * is left to hide or to the caller's own tweens.
 */
#include "table/felt/UserStash.h"

#include <algorithm>
#include <array>

#include "platform/motion/Clock.h"
#include "shell/text/MoneyUtil.h"
#include "style/Resource.h"
#include "table/felt/ChipsLayout.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr double TEXT_MARGIN = 2;

struct Icon {
    std::string_view id;
    std::string_view picture;
};

constexpr std::array ICONS{
    Icon{UserStash::ICON_ALL_IN, Resource::GFX_TABLE_ALL_IN},
    Icon{UserStash::ICON_BIG_BLIND, Resource::GFX_TABLE_BIG_BLIND},
    Icon{UserStash::ICON_CALL, Resource::GFX_TABLE_CALL},
    Icon{UserStash::ICON_FOLD, Resource::GFX_TABLE_FOLD},
    Icon{UserStash::ICON_RAISE, Resource::GFX_TABLE_RAISE},
};

} // namespace

UserStash::UserStash(double xPos, double yPos, std::string_view iconPos) : _home{xPos, yPos} {
    const ChipsLayout layout{.pictureIsLeft = iconPos == ICON_LEFT, .margin = TEXT_MARGIN};
    const double side = ChipsLayout::pictureHeight();
    _icon = addChild(Kernel::image(Resource::GFX_TABLE_CALL));
    _icon->setSize(side, side);
    layout.placePicture(*_icon);
    // Starting half a side above the origin, the label is centred on it vertically.
    _amount = addChild(layout.makeLabel(-side / 2, side));

    // Takes away the call picture, which only served to create the image.
    setIcon({});
    setPosition(_home);
    setTouchable(false);
    hide();
}

void UserStash::setValue(double value) {
    _value = value;
    if (value <= 0) return;
    // The class starts no tweens itself; one started on it from outside could pull it away from
    // home or fade it again.
    clock().removeTweens(*this);
    setPosition(_home);
    _amount->setText(MoneyUtil::chips(value));
    // An icon set earlier is kept: after setIcon with the raise id, a new value still shows raise.
    if (_currentIcon.empty()) setIcon(ICON_CALL);
    setAlpha(1);
}

void UserStash::setIcon(std::string_view icon) {
    const auto* const found = std::ranges::find(ICONS, icon, &Icon::id);
    const bool isKnown = found != ICONS.end();
    // Keeps the view from the constant table, not the caller's, so it stays valid after the
    // caller's string is gone.
    _currentIcon = isKnown ? found->id : std::string_view();
    _icon->setTexture(isKnown ? Kernel::texture(found->picture) : nullptr);
}

} // namespace fennimar

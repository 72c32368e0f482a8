/*
 * Builds the top band once, in the constructor, from the areas that `Kernel` has measured. The
 * face inside the band holds the profile box at the left, the logo in the middle and the buttons
 * at the right, with the table's menu added last and hidden. After that, `setGameRoomState` swaps
 * the avatar and the menu.
 */
#include "lobby/HeaderBar.h"

#include "lobby/header/AnimatedTitle.h"
#include "lobby/header/HeaderButtons.h"
#include "lobby/header/ProfileBox.h"
#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "style/Resource.h"
#include "table/GameRoomOptions.h"

namespace fennimar {

namespace {

/// Of the band's height; its edge takes the rest.
constexpr double FACE_HEIGHT = 0.91;
// Fractions of the reference width.
constexpr double MARGIN = 0.015;
constexpr double LOGO_WIDTH = 0.3;
constexpr double BLOCK_WIDTH = 0.315;
/// Of the stage's width, where that gives more.
constexpr double WIDE_BLOCK_WIDTH = 0.28;

} // namespace

HeaderBar::HeaderBar() {
    const Rect band = Rect::ofSize(Kernel::headerBar.size());
    const double reference = Kernel::referenceScreenWidth;
    const Rect face = Rect{0, 0, band.width, FACE_HEIGHT * band.height}.inset(MARGIN * reference, 0);
    // The wider of two measures. With a reference width of 1000, a stage of 1200 gives max(315,
    // 336) = 336; up to a stage of 1125 the block stays at 315.
    const double blockWidth = std::max(BLOCK_WIDTH * reference, WIDE_BLOCK_WIDTH * Kernel::stageWidth);
    setPosition(Kernel::headerBar.at(Anchor::TOP_LEFT));

    const auto background = addChild(nineSlice(Kernel::texture(Resource::GFX_HEADER_BAR_BG), band));
    // The bottom bar uses the same texture the other way up. Mirroring shifts the picture's
    // bounds, so it is placed in the band again afterwards.
    background->setScaleY(-background->scaleY());
    placeIn(*background, band, Anchor::TOP_LEFT);

    _profileBox = addChild(make<ProfileBox>(blockWidth, face.height));
    _profileBox->setX(face.x);

    const auto logo = addChild(make<AnimatedTitle>());
    fitWidth(*logo, LOGO_WIDTH * reference);
    centreIn(*logo, face);

    // Both side blocks have the same width, so this one starts a block's width before the face's
    // right edge.
    addChild(make<HeaderButtons>(blockWidth, face.height))->setX(face.right() - blockWidth);

    _gameRoomOptions = addChild(make<GameRoomOptions>(face.height));
    _gameRoomOptions->setVisible(false);
}

void HeaderBar::setGameRoomState(bool isGameRoom) {
    _profileBox->setAvatarVisibility(!isGameRoom);
    _gameRoomOptions->setVisible(isGameRoom);
}

} // namespace fennimar

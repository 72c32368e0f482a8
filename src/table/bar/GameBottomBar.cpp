#include "table/bar/GameBottomBar.h"

#include "shell/popups/PopupManager.h"
#include "style/Resource.h"
#include "table/ShownTable.h"
#include "table/actions/Popup_TableActionRaise.h"
#include "table/bar/CentralPanel.h"
#include "table/bar/HandStrengthMeter.h"
#include "table/panel/PlayerPanel.h"
#include "table/strip/BottomBarButtons.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

/// Fractions of the background picture.
constexpr Size BORDERS{1.0 / 3, 0.09};

// Fractions of the band's height.
constexpr double RIM = 0.09;
constexpr Point METER_INSET{0.05, 0.1};

/// What the two side parts leave free between them, as a fraction of the felt's height.
constexpr double MIDDLE_GAP = 0.4;
constexpr double CENTRAL_PANEL_WIDTH = 0.1274;

} // namespace

GameBottomBar::GameBottomBar() : Single("Game Bottom Bar is a singleton, please use Instance instead of constructor") {
    setPosition(Kernel::bottomBar.x, Kernel::bottomBar.y);
    const Rect band = Rect::ofSize(Kernel::bottomBar.size());
    const auto background = Kernel::texture(Resource::GFX_BOTTOM_BAR_GAME_BG);
    addChild(nineSlice(background, band, BORDERS));

    const double sideWidth = (band.width - ofFeltHeight(MIDDLE_GAP)) / 2;
    const double border = BORDERS.height * background->height();
    _bottomBarButtons = addChild(make<BottomBarButtons>(sideWidth, band.height - border));
    _bottomBarButtons->setY(border);

    const Rect face = partOf(band.size(), {0, RIM, 1, 1 - RIM});
    _centralPanel = addChild(make<CentralPanel>(CENTRAL_PANEL_WIDTH * Kernel::referenceScreenWidth, face.height));
    _centralPanel->setPosition(face.centre());

    _playerPanel = addChild(make<PlayerPanel>(sideWidth, face.height));
    _playerPanel->setPosition(band.width - sideWidth, face.y);

    _handStrengthMeter = addChild(make<HandStrengthMeter>());
    _handStrengthMeter->setPosition(band.at(Anchor::TOP_RIGHT) - METER_INSET * band.height);

    listen(PopupManager::Instance(), PopupManager::POPUP_ADDED, &GameBottomBar::makeWayForRaisePanel);
    listen(PopupManager::Instance(), PopupManager::POPUP_REMOVED, &GameBottomBar::makeWayForRaisePanel);
}

void GameBottomBar::makeWayForRaisePanel() {
    // The panel stands just where the meter does. Whether the meter is visible stays the table's to say.
    _handStrengthMeter->setAlpha(PopupManager::Instance().containsType<Popup_TableActionRaise>() ? 0 : 1);
}

void GameBottomBar::stop() {
    _playerPanel->stop();
}

} // namespace fennimar

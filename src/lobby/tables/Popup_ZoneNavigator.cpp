/*
 * Shows the tables of one game kind at a time, from a screen registered for each kind under its
 * zone's name. An arrow locks out further steps and disables the current list, then asks for the
 * lobby of the neighbouring zone. Both endings of that request lead to showZone, with the new zone
 * or the old one, which lifts the lock and restores the title.
 */
#include "lobby/tables/Popup_ZoneNavigator.h"

#include <algorithm>

#include "game/zones/ZoneDisplayNames.h"
#include "lobby/GameKinds.h"
#include "lobby/ZoneSwitch.h"
#include "lobby/tables/Screen_Lobby_TableList.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "platform/kit/ScreenNavigator.h"
#include "shell/Kernel.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

// Fractions of the content band's width, and of its height.
constexpr double PREVIOUS_LEFT = 0.365;
constexpr double NEXT_LEFT = 0.617;
constexpr double ARROW_HEIGHT = 0.055;

std::string neighbourOf(std::string_view zone, int step) {
    // The kinds form a circle. Adding the count keeps a step back from going below zero: with 4
    // kinds, index 0 and step -1 give (0 - 1 + 4) % 4 = 3, the last one.
    const auto index = std::ranges::find(GAME_KINDS, zone, &GameKind::zone) - GAME_KINDS.begin();
    return std::string(GAME_KINDS.at((index + step + countOf(GAME_KINDS)) % countOf(GAME_KINDS)).zone);
}

} // namespace

void Popup_ZoneNavigator::init() {
    GridPanel::init();
    addArrow(PREVIOUS_LEFT, -1);
    addArrow(NEXT_LEFT, +1);

    _navigator = addChild(make<ScreenNavigator>());
    stretchOver(*_navigator, gridArea());
    for (const GameKind& kind : GAME_KINDS) {
        _navigator->addScreen(std::string(kind.zone), [] { return make<Screen_Lobby_TableList>(); });
    }
    showZone(_zone);
}

void Popup_ZoneNavigator::addArrow(double left, int step) {
    const auto icon = Kernel::image(Resource::GFX_ZONE_NAVIGATOR_ARROW);
    fitHeight(*icon, ARROW_HEIGHT * Kernel::contentArea.height);
    if (step > 0) {
        // The pivot goes to the right edge before the flip, so the mirrored picture still extends
        // to the right of its position.
        icon->alignPivot(Anchor::TOP_RIGHT);
        icon->setScaleX(-icon->scaleX());
    }

    const Rect title = TITLE_AREA();
    const auto arrow = addChild(make<Button>());
    arrow->setIcon(icon);
    arrow->setHeight(title.height);
    arrow->setMinTouchSize(title.height, title.height);
    arrow->setPosition(title.at({left, 0}));
    listen(*arrow, Button::TRIGGERED, [this, step] { switchZone(step); });
}

void Popup_ZoneNavigator::switchZone(int step) {
    // Sets the flag and tests its old value in one go, so a tap during a pending switch ends here.
    if (std::exchange(_joiningZone, true)) return;
    if (Control* list = _navigator->activeScreen()) list->setEnabled(false);
    _title->setText("LOADING");

    const std::string target = neighbourOf(_zone, step);
    // _zone keeps the old name until the switch has ended, because the second callback returns to
    // it.
    switchToLobbyOf(target, guarded([this, target] { showZone(target); }), guarded([this] { showZone(_zone); }));
}

void Popup_ZoneNavigator::showZone(const std::string& zone) {
    _zone = zone;
    _joiningZone = false;
    _navigator->showScreen(_zone);
    // Must follow showScreen, so that the active screen is the one for this zone. After a failed
    // switch it re-enables the list that switchZone disabled.
    if (Control* list = _navigator->activeScreen()) list->setEnabled(true);
    _title->setText(toUpper(ZoneDisplayNames::DisplayName(_zone)));
}

} // namespace fennimar

/*
 * Fills a band the size of the bottom bar with three sections and a close button, all built once
 * in init. The background is added first so that the rest lies over it. Each section gets its
 * share of the band and lays itself out within that size.
 */
#include "rewards/jackpots/Popup_Jackpots.h"

#include "lobby/State_Lobby.h"
#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "rewards/cards/BonusCards.h"
#include "rewards/jackpots/GameZadirIvovu.h"
#include "rewards/jackpots/ProgressiveJackpot.h"
#include "shell/Kernel.h"
#include "shell/StateManager.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

/// Of the band.
constexpr Rect CONTENTS{0, 0.09, 1, 0.91};

// Of its contents.
constexpr Rect LOTTO{0, 0, 0.2, 1};
// Each x is the sum of the widths before it: 0.2 + 0.36 = 0.56 and 0.56 + 0.31 = 0.87, so a
// changed width moves all that follows.
constexpr Rect JACKPOT{0.2, 0, 0.36, 1};
constexpr Rect CARDS{0.56, 0, 0.31, 1};
constexpr Rect CLOSE{0.87, 0, 0.13, 1};

/// Of the band's height.
constexpr double DIVIDER_HEIGHT = 0.8;

/// Adds the view with a divider at its right.
template <class View>
void addSection(Sprite& band, const Rect& area) {
    // The view is given only its size and works from its own origin, so its place in the band is
    // set here.
    band.addChild(make<View>(area.width, area.height))->setPosition(area.x, area.y);
    const auto divider = band.addChild(Kernel::image(Resource::GFX_COMMON_BUTTON_DIVIDER));
    fitHeight(*divider, DIVIDER_HEIGHT * Kernel::bottomBar.height);
    centreAt(*divider, area.at(Anchor::RIGHT));
}

} // namespace

void Popup_Jackpots::init() {
    BaseSlideoutPopup::init();
    addChild(nineSlice(Kernel::texture(Resource::GFX_HEADER_BAR_BG), Kernel::bottomBar));
    const Rect contents = partOf(Kernel::bottomBar, CONTENTS);

    // The state is looked at only now, while the band is built; nothing here swaps the view later.
    if (StateManager::Instance().currentState<State_Lobby>()) {
        addSection<LobbyZadirIvovu>(*this, partOf(contents, LOTTO));
    } else {
        addSection<GameZadirIvovu>(*this, partOf(contents, LOTTO));
    }
    addSection<ProgressiveJackpot>(*this, partOf(contents, JACKPOT));
    addSection<BonusCards>(*this, partOf(contents, CARDS));

    const auto closeButton = addChild(make<Button>(Theme::BOTTOM_BAR_BUTTON));
    closeButton->setSkin(Kernel::image(Resource::GFX_BOTTOM_BAR_CLOSE_BUTTON));
    centreIn(*closeButton, partOf(contents, CLOSE));
    listen(*closeButton, Button::TRIGGERED, &Popup_Jackpots::onCloseTriggered);
}

} // namespace fennimar

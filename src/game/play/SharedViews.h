#pragma once

#include "lobby/HeaderBar.h"
#include "table/GameRoomOptions.h"
#include "table/bar/CentralPanel.h"
#include "table/bar/GameBottomBar.h"
#include "table/bar/HandStrengthMeter.h"
#include "table/panel/PlayerPanel.h"
#include "table/seats/PlayerUserBox.h"
#include "table/strip/BottomBarButtons.h"

/// The views that a table drives but does not own: they are parts of the two bars, and serve one table after another.
namespace fennimar::SharedViews {

inline PlayerPanel& playerPanel() {
    return GameBottomBar::Instance().playerPanel();
}

inline CentralPanel& centralPanel() {
    return GameBottomBar::Instance().centralPanel();
}

inline PlayerUserBox& ownBox() {
    return centralPanel().playerUserBox();
}

inline HandStrengthMeter& strengthMeter() {
    return GameBottomBar::Instance().handStrengthMeter();
}

inline BottomBarButtons& buttonStrip() {
    return GameBottomBar::Instance().bottomBarButtons();
}

inline GameRoomOptions& tableMenu() {
    return HeaderBar::Instance().gameRoomOptions();
}

} // namespace fennimar::SharedViews

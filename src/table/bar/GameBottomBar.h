#pragma once

#include "platform/core/Instances.h"
#include "platform/display/Sprite.h"

namespace fennimar {

class BottomBarButtons;
class CentralPanel;
class HandStrengthMeter;
class PlayerPanel;

/// The bottom band of the game room. One serves every table of the run: the room takes it off its display, and never
/// disposes it.
class GameBottomBar : public Single<GameBottomBar, Sprite> {
public:
    GameBottomBar();

    BottomBarButtons& bottomBarButtons() const { return *_bottomBarButtons; }
    CentralPanel& centralPanel() const { return *_centralPanel; }
    PlayerPanel& playerPanel() const { return *_playerPanel; }
    HandStrengthMeter& handStrengthMeter() const { return *_handStrengthMeter; }

    /// Stops the player's turn timer.
    void stop();

private:
    void makeWayForRaisePanel();

    Ref<BottomBarButtons> _bottomBarButtons;
    Ref<CentralPanel> _centralPanel;
    Ref<PlayerPanel> _playerPanel;
    Ref<HandStrengthMeter> _handStrengthMeter;
};

} // namespace fennimar

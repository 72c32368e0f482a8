#pragma once

#include "platform/core/Instances.h"
#include "platform/display/Sprite.h"

namespace fennimar {

class GameRoomOptions;
class ProfileBox;

/// The band across the top of the lobby and of every table. It lasts for the run, so a state that adds it takes it off
/// again before it is disposed.
class HeaderBar : public Single<HeaderBar, Sprite> {
public:
    HeaderBar();

    /// At a table, the table's menu takes the place of the player's picture.
    void setGameRoomState(bool isGameRoom);
    GameRoomOptions& gameRoomOptions() const { return *_gameRoomOptions; }

private:
    Ref<ProfileBox> _profileBox;
    Ref<GameRoomOptions> _gameRoomOptions;
};

} // namespace fennimar

#pragma once

#include <string_view>

#include "platform/display/Sprite.h"

namespace fennimar {

class Button;
class LayoutGroup;
class ToggleButton;

/// The table menu in the header: a toggle that opens the row of Lobby, Stand and Sit-out. Lobby raises
/// `GAME_ROOM_LEAVE`.
class GameRoomOptions : public Sprite {
public:
    static constexpr std::string_view GAME_ROOM_OPTIONS_STATE_STOOD = "GameRoomOptionsStateStood";
    static constexpr std::string_view GAME_ROOM_OPTIONS_STATE_SAT = "GameRoomOptionsStateSat";
    static constexpr std::string_view GAME_ROOM_OPTIONS_STATE_SAT_TOURNAMENT = "GameRoomOptionsStateSatTournament";

    explicit GameRoomOptions(double height);

    /// Showing and hiding both close the row and go back to the stood state.
    void setVisible(bool visible);
    void setMenuState(std::string_view state);

    bool canLeave() const { return _canLeave; }
    void setCanLeave(bool canLeave);

    bool getIsSatOut() const;
    /// Sends nothing.
    void setIsSatOut(bool isSatOut);

private:
    void addButtonRow(double height);

    Ref<ToggleButton> _openCloseToggle;
    Ref<LayoutGroup> _buttonContainer;
    Ref<Button> _lobbyButton;
    Ref<Button> _standButton;
    Ref<ToggleButton> _sitOutButton;
    bool _isStood = true;
    bool _canLeave = true;
};

} // namespace fennimar

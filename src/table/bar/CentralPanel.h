#pragma once

#include <optional>
#include <string_view>

#include "platform/display/Sprite.h"
#include "table/panel/PlayerPanelParams.h"

namespace fennimar {

class Button;
class PlayerUserBox;
class WaitingListInfo;

/// The middle of the table's bottom bar: the Sit button, the player's own box, the waiting list, or nothing. Its
/// position is its centre.
class CentralPanel : public Sprite {
public:
    using State = std::string_view;
    static constexpr State CENTRAL_PANEL_STATE_SIT = "CentralButtonStateSit";
    static constexpr State CENTRAL_PANEL_STATE_USER = "CentralButtonStateUser";
    static constexpr State CENTRAL_PANEL_STATE_WAITING_LIST = "CentralButtonStateJoinWaitingList";
    static constexpr State CENTRAL_PANEL_STATE_NONE = "CentralButtonStateNone";

    CentralPanel(double width, double height);

    PlayerUserBox& playerUserBox() const { return *_playerUserBox; }
    /// The Sit state also empties the player's box.
    void changeState(State state, std::optional<WaitingListStatus> params = std::nullopt);

private:
    void showOnly(const DisplayObject* part);

    Ref<PlayerUserBox> _playerUserBox;
    Ref<Button> _sitButton;
    Ref<WaitingListInfo> _waitingList;
};

} // namespace fennimar

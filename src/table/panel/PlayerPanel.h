#pragma once

#include <string_view>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"
#include "table/panel/PlayerPanelParams.h"

namespace fennimar {

class ActionsAuto;
class ActionsNormal;
class BasePlayerPanelState;
class HandWinner;
class OnlyOneAtTable;
class TableDetails;
class WaitForNextHand;

/// The right part of the table's bottom bar, where the player decides. It shows one of six views at a time.
class PlayerPanel : public Sprite {
public:
    /// The player's decisions. Each carries the parameters of its command, and `GAME_ROOM_LEAVE` bubbles through too.
    static constexpr Event<Json> SEND_BID_MESSAGE{"onSendBidMessage"};
    static constexpr Event<Json> SEND_FOLD_MESSAGE{"onSendFoldMessage"};
    static constexpr Event<Json> SEND_TIMEOUT_MESSAGE{"onSendTimeoutMessage"};

    using State = std::string_view;
    static constexpr State PLAYER_PANEL_STATE_TABLE_DETAILS = "PlayerPanelStateTableDetails";
    /// Both take a `WaitingListStatus`.
    static constexpr State PLAYER_PANEL_STATE_JOIN_WAITING_LIST = "PlayerPanelStateJoinWaitingList";
    static constexpr State PLAYER_PANEL_STATE_LEAVE_WAITING_LIST = "PlayerPanelStateLeaveWaitingList";
    /// Takes a `PanelMessage`.
    static constexpr State PLAYER_PANEL_STATE_ONLY_ONE_AT_TABLE = "PlayerPanelStateFirstAtTable";
    static constexpr State PLAYER_PANEL_STATE_WAIT_FOR_NEXT_HAND = "PlayerPanelStateWaitForNextHand";
    /// Takes `HandWinnerDetails`.
    static constexpr State PLAYER_PANEL_STATE_HAND_WINNER = "PlayerPanelStateHandWinner";
    /// Takes a `BetRequest`, which starts the turn timer.
    static constexpr State PLAYER_PANEL_STATE_ACTIONS_NORMAL = "PlayerPanelStateActionsNormal";
    /// Takes `AutoCallValues`.
    static constexpr State PLAYER_PANEL_STATE_ACTIONS_AUTO = "PlayerPanelStateActionsAuto";

    PlayerPanel(double width, double height);

    /// The two views of a waiting player give way to the table details only when forced.
    void changeState(State state, const PlayerPanelParams& params = {}, bool forceSwitch = false);

    /// Answers the request with the action chosen in advance; false when there is none.
    bool checkAutoAction(int bidId, double maxBet);
    void updateAutoCallValues(double toCall, TableMode tableMode);
    /// Forgets the action chosen in advance, which must not outlast its hand or its table.
    void clearAutoAction();
    void updateTableDetails();
    /// Stops the turn timer and its warning.
    void stop();

private:
    BasePlayerPanelState* prepare(State state, const PlayerPanelParams& params);
    void showWaitingList(bool hasJoined, const PlayerPanelParams& params);

    Ref<TableDetails> _tableDetails;
    Ref<OnlyOneAtTable> _onlyOneAtTable;
    Ref<WaitForNextHand> _waitForNextHand;
    Ref<HandWinner> _handWinner;
    Ref<ActionsNormal> _actionsNormal;
    Ref<ActionsAuto> _actionsAuto;
    Weak<BasePlayerPanelState> _currentState;
};

} // namespace fennimar

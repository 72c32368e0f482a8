/*
 * Holds the views that share the panel and switches between them. changeState lets prepare fill
 * the view that belongs to a state and return it, then hides the old view and shows the new one.
 * Parameters of a kind the state does not use are ignored, so its view keeps its earlier contents.
 * The automatic action, the table details and the turn timer stay with their views, to which the
 * other public methods pass their calls.
 */
#include "table/panel/PlayerPanel.h"

#include "shell/text/StringData.h"
#include "table/actions/ActionsAuto.h"
#include "table/actions/ActionsNormal.h"
#include "table/bar/CentralPanel.h"
#include "table/bar/GameBottomBar.h"
#include "table/panel/HandWinner.h"
#include "table/panel/OnlyOneAtTable.h"
#include "table/panel/TableDetails.h"
#include "table/panel/WaitForNextHand.h"

namespace fennimar {

// No view is chosen here, so _currentState stays empty until the first changeState.
PlayerPanel::PlayerPanel(double width, double height) {
    const Size size{width, height};
    _tableDetails = addChild(make<TableDetails>(size));
    _onlyOneAtTable = addChild(make<OnlyOneAtTable>(size));
    _waitForNextHand = addChild(make<WaitForNextHand>(size));
    _handWinner = addChild(make<HandWinner>(size));
    _actionsNormal = addChild(make<ActionsNormal>(size));
    _actionsAuto = addChild(make<ActionsAuto>(size));
    listen(*_onlyOneAtTable, OnlyOneAtTable::WAIT_CHOSEN,
           [this] { changeState(PLAYER_PANEL_STATE_WAIT_FOR_NEXT_HAND); });
}

void PlayerPanel::changeState(State state, const PlayerPanelParams& params, bool forceSwitch) {
    const bool isWaiting = _onlyOneAtTable->isVisible() || _waitForNextHand->isVisible();
    // Returns before prepare, so the table details are not even refreshed. The waiting list states
    // also show the table details but are not held back here.
    if (state == PLAYER_PANEL_STATE_TABLE_DETAILS && isWaiting && !forceSwitch) return;

    // Filling comes before the comparison, so a second bet request updates the action view
    // although it is already shown.
    BasePlayerPanelState* view = prepare(state, params);
    if (view == _currentState) return;
    // Reached only on a real change of view; new values for the same view leave the raise popup to
    // that view.
    _actionsNormal->closeRaisePopup();
    if (_currentState) _currentState->hide();
    _currentState = view;
    // A state that prepare does not know gives null, which leaves the panel with no view shown.
    if (view) view->show();
}

BasePlayerPanelState* PlayerPanel::prepare(State state, const PlayerPanelParams& params) {
    if (state == PLAYER_PANEL_STATE_TABLE_DETAILS) {
        _tableDetails->update();
        return _tableDetails;
    }
    if (state == PLAYER_PANEL_STATE_JOIN_WAITING_LIST || state == PLAYER_PANEL_STATE_LEAVE_WAITING_LIST) {
        // The state names the step still open to the player: the leave state means the player is
        // already on the list, hence hasJoined is true.
        showWaitingList(state == PLAYER_PANEL_STATE_LEAVE_WAITING_LIST, params);
        return _tableDetails;
    }
    if (state == PLAYER_PANEL_STATE_ONLY_ONE_AT_TABLE) {
        if (const auto* given = std::get_if<PanelMessage>(&params)) _onlyOneAtTable->setMessage(given->message);
        return _onlyOneAtTable;
    }
    if (state == PLAYER_PANEL_STATE_HAND_WINNER) {
        if (const auto* details = std::get_if<HandWinnerDetails>(&params)) _handWinner->setHandWinnerDetails(*details);
        return _handWinner;
    }
    if (state == PLAYER_PANEL_STATE_ACTIONS_NORMAL) {
        if (const auto* request = std::get_if<BetRequest>(&params)) _actionsNormal->updateValues(*request);
        return _actionsNormal;
    }
    if (state == PLAYER_PANEL_STATE_ACTIONS_AUTO) {
        // Toggles are cleared only on entering the view, which is still hidden at this point
        // because changeState shows it later. New call values that arrive while it is open
        // therefore do not clear the player's choice here.
        if (!_actionsAuto->isVisible()) clearAutoAction();
        if (const auto* call = std::get_if<AutoCallValues>(&params))
            updateAutoCallValues(call->toCall, call->tableMode);
        return _actionsAuto;
    }
    return state == PLAYER_PANEL_STATE_WAIT_FOR_NEXT_HAND ? _waitForNextHand.get() : nullptr;
}

void PlayerPanel::showWaitingList(bool hasJoined, const PlayerPanelParams& params) {
    if (hasJoined) {
        _tableDetails->showMessage(StringData::getString("WAIT_LIST_YOU_HAVE_JOINED"));
    } else {
        _tableDetails->clearMessage();
    }
    const auto* status = std::get_if<WaitingListStatus>(&params);
    // The waiting list also shows in the bottom bar's central panel, which is switched here along
    // with this one; without a status it is given none.
    GameBottomBar::Instance().centralPanel().changeState(CentralPanel::CENTRAL_PANEL_STATE_WAITING_LIST,
                                                         status ? std::optional(*status) : std::nullopt);
}

bool PlayerPanel::checkAutoAction(int bidId, double maxBet) {
    return _actionsAuto->checkAutoAction(bidId, maxBet);
}

void PlayerPanel::updateAutoCallValues(double toCall, TableMode tableMode) {
    _actionsAuto->updateValues(toCall, tableMode);
}

void PlayerPanel::clearAutoAction() {
    _actionsAuto->clearToggles();
}

void PlayerPanel::updateTableDetails() {
    _tableDetails->update();
}

void PlayerPanel::stop() {
    _actionsNormal->stop();
}

} // namespace fennimar

/*
 * Follows whose turn it is and shows it by the seat's timer, the light and the player's panel. A
 * change of the room's "turnAt" leads to updateTurnAt() for other players, while the player's own
 * turn comes through handleDoBid(), which also brings the limits of the bet. _turnAtId and
 * _turnAtSeat hold the present turn and are shared by the timer, the light and the panel. Turn
 * texts come singly with handleTurnString(), which adds log, sound and icon, or for the whole
 * table with handleTurnStringPush(), which adds none of these.
 */
#include <algorithm>

#include "game/Table.h"
#include "game/play/SharedViews.h"
#include "game/play/TableLog.h"
#include "game/play/TablePots.h"
#include "game/play/TableSeats.h"
#include "platform/core/Text.h"
#include "session/ServerConnection.h"
#include "shell/SoundManager.h"
#include "shell/text/MoneyUtil.h"
#include "style/Resource.h"
#include "table/felt/TableLight.h"
#include "table/felt/UserStash.h"
#include "table/seats/UserAvatar.h"
#include "table/seats/UserDetailsBox.h"

namespace fennimar {

using namespace SharedViews;

namespace {

constexpr int DEFAULT_TURN_SECONDS = 10;

// These two are named because the handlers below compare with them too, besides the table of
// actions.
constexpr std::string_view ALL_IN = "ALLIN";
constexpr std::string_view SAT_OUT = "SAT OUT";

/// What goes with a turn text besides its showing on the seat. In the dealer's line, "%1" is the amount.
struct Action {
    std::string_view turnString;
    std::string_view line;
    std::string_view sound;
    std::string_view icon;
};

// Looked up by the exact turn text. An empty line or sound is skipped, so the blinds change the
// icon without a word in the log.
constexpr std::array<Action, 8> ACTIONS{{
    {"FOLD", "folded", Resource::SFX_FOLD, UserStash::ICON_FOLD},
    {"CHECK", "checked", Resource::SFX_CHECK, UserStash::ICON_CALL},
    {"CALL", "called $%1", Resource::SFX_CALL, UserStash::ICON_CALL},
    {"RAISE", "raised $%1", Resource::SFX_RAISE, UserStash::ICON_RAISE},
    {ALL_IN, "is ALL IN", Resource::SFX_ALLIN, UserStash::ICON_ALL_IN},
    {SAT_OUT, "satOut", "", ""},
    {"SMALL BLIND", "", "", UserStash::ICON_BIG_BLIND},
    {"BIG BLIND", "", "", UserStash::ICON_BIG_BLIND},
}};

int ownId() {
    return ServerConnection::Instance().getMyUserId();
}

} // namespace

int Table::turnAt() const {
    return _room->hasVariable("turnAt") ? _room->integerVariable("turnAt") : NOBODY;
}

// A limit of zero or less gives the default of 10 seconds, so the timer never starts with an empty
// span.
double Table::turnLength() const {
    const int seconds = _room->integerVariable("time_limit_real");
    return seconds > 0 ? seconds : DEFAULT_TURN_SECONDS;
}

void Table::roomTurnAtChanged() {
    // The player's own turn begins with "rDB".
    if (turnAt() != ownId()) updateTurnAt();
}

// The order matters: the old timer is stopped while _turnAtSeat still names the old seat, and
// _turnAtId is set before the panel and the light read it. With `thisClient` the own id is used
// without asking the room variable.
void Table::updateTurnAt(bool thisClient) {
    GameBottomBar::Instance().stop();
    stopTurnTimer();
    _turnAtId = thisClient ? ownId() : turnAt();
    if (thisClient) SoundManager::Instance().playSound(Resource::SFX_BEEP);
    showPanelForTurn();

    if (const int seat = _seats->seatOf(_turnAtId); isSeat(seat)) {
        _turnAtSeat = seat;
        _seats->box(seat).detailsBox().startTimer(turnLength());
    }
    moveLightOn();
}

// The own turn brings the normal actions. Someone else's turn brings the automatic ones if the
// hand is running and the player still acts in it; otherwise the table details are shown.
void Table::showPanelForTurn() {
    const auto own = isSeated() ? recordOf(_seats->ownSeat()) : std::nullopt;
    const bool isOwnTurn = _turnAtId == ownId();
    const bool awaitsTurn = _turnStatus == TurnStatus::RUNNING && own && own->stillActs();
    if (!isOwnTurn && !awaitsTurn) return showTableDetails();

    playerPanel().changeState(isOwnTurn ? PlayerPanel::PLAYER_PANEL_STATE_ACTIONS_NORMAL
                                        : PlayerPanel::PLAYER_PANEL_STATE_ACTIONS_AUTO);
    strengthMeter().setVisible(true);
}

void Table::stopTurnTimer() {
    if (isSeat(_turnAtSeat)) _seats->box(_turnAtSeat).detailsBox().stopTimer();
}

void Table::moveLightOn() {
    // _turnAtSeat keeps the last seat when the turn passes to nobody, so the id has to be tested
    // as well to put the light out.
    const bool isLit = _turnAtId > NOBODY && isSeat(_turnAtSeat);
    _tableLight->setSeatIndex(isLit ? _seats->getRotatedSeatIndex(_turnAtSeat) : NO_SEAT);
}

void Table::handleDoBid(const BidParams& request) {
    updateTurnAt(true);
    // An action chosen beforehand may settle the bid here, and then the panel is not asked for a
    // decision.
    if (playerPanel().checkAutoAction(request.id, request.maxBet)) return;

    // Both amounts are capped by what the player can bet. With 50 to call, a minimum raise of 100
    // and a maximum of 120, minRaise is min(150, 120) = 120 and toCall stays 50; with a maximum of
    // 30 both become 30.
    playerPanel().changeState(PlayerPanel::PLAYER_PANEL_STATE_ACTIONS_NORMAL,
                              BetRequest{.bidId = request.id,
                                         .minRaise = std::min(request.toCall + request.minRaise, request.maxBet),
                                         .maxBet = request.maxBet,
                                         .toCall = std::min(request.toCall, request.maxBet),
                                         .blindSmall = _room->numberVariable("blindSmall"),
                                         .potLevel = _pots->total(),
                                         .timerDuration = turnLength(),
                                         .tableMode = _tableMode});
}

void Table::sendDecision(std::string_view command, const Json& params) {
    // The panel leaves its actions at once, without waiting for the server's answer.
    playerPanel().changeState(PlayerPanel::PLAYER_PANEL_STATE_TABLE_DETAILS);
    sendToRoom(command, params);
}

void Table::handleTurnString(int sfid, const std::string& turnString, double bidValue) {
    const int seat = _seats->seatOf(sfid);
    if (!isSeat(seat)) return;
    _seats->box(seat).detailsBox().updateTurnString(turnString);

    const auto* action = std::ranges::find(ACTIONS, turnString, &Action::turnString);
    // An unknown text has been shown on the seat by now, and has no further effect.
    if (action == ACTIONS.end()) return;
    if (!action->line.empty()) {
        _log->action(sfid, seat, replaceFirst(action->line, "%1", MoneyUtil::getLongCashString(bidValue)));
    }
    if (!action->sound.empty()) SoundManager::Instance().playSound(action->sound);
    _seats->stash(seat).setIcon(action->icon);

    if (turnString == SAT_OUT) _seats->box(seat).avatar().setSatout(true);
    // Once all in, the player is held at the table.
    if (turnString == ALL_IN && seat == _seats->ownSeat()) setCanLeave(false);
}

void Table::handleTurnStringPush(const Fields& turnStrings) {
    // The field's index is the seat. A short list leaves the remaining seats as they are, and
    // fields beyond the last seat are ignored.
    for (int seat = 0; seat < std::min(turnStrings.size(), SEAT_COUNT); ++seat) {
        UserBox& box = _seats->box(seat);
        // The seat whose turn it is gets a blank text, but its field still counts for the sat-out
        // mark below.
        box.detailsBox().updateTurnString(seat == _turnAtSeat ? "" : turnStrings.text(seat));
        if (toUpper(turnStrings.text(seat)) == SAT_OUT) box.avatar().setSatout(true);
    }
}

} // namespace fennimar

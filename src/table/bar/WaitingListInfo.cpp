/*
 * Shows the length of a waiting list and the player's place in it, with one button that either
 * joins or leaves. `updateWaitingList` sets the texts and remembers whether the player is listed,
 * and `joinOrLeave` reads that flag to choose what a press does. A press leaves the flag and the
 * label alone; they change at the next update.
 */
#include "table/bar/WaitingListInfo.h"

#include "game/cashier/Popup_TableCashier.h"
#include "platform/net/game/Room.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"
#include "table/ShownTable.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

// Fractions of the whole size, as x, y, width and height: in a height of 200 the button starts at
// 55 and is 90 high.
constexpr Rect COUNT{0, 0.05, 1, 0.15};
constexpr Rect BUTTON{0.025, 0.275, 0.95, 0.45};
constexpr Rect POSITION{0, 0.8, 1, 0.15};

} // namespace

WaitingListInfo::WaitingListInfo(double width, double height) {
    const Size size{width, height};
    _waitingCount = addChild(makeOver(partOf(size, COUNT), Theme::WHITE_SMALL_BOLD_TIGHT_LABEL));
    _waitingListButton = addChild(makeOver<Button>(partOf(size, BUTTON), Theme::WAITING_LIST_BUTTON));
    _currentPosition = addChild(makeOver(partOf(size, POSITION), Theme::WHITE_SMALL_BOLD_TIGHT_LABEL));
    listen(*_waitingListButton, Button::TRIGGERED, &WaitingListInfo::joinOrLeave);
    updateWaitingList(0);
}

void WaitingListInfo::updateWaitingList(int count, int position) {
    if (count >= 0) _waitingCount->setText(StringData::getString("WAIT_LIST_WAITING") + numberText(count));

    // Both 0 and the default of -1 count as not being listed, so an update without a position
    // turns the button back to joining.
    _isInWaitingList = position > 0;
    _currentPosition->setVisible(_isInWaitingList);
    _currentPosition->setText(StringData::getString("WAIT_LIST_YOU") + numberText(position));
    _waitingListButton->setLabel(StringData::getString(_isInWaitingList ? "WAIT_LIST_LEAVE" : "WAIT_LIST_JOIN"));
}

void WaitingListInfo::joinOrLeave() const {
    // Leaving takes a single message, whereas joining first opens the cashier with the table's
    // buy-in limits.
    if (_isInWaitingList) return sendToRoom("lWL");
    const Room* room = shownTableRoom();
    // The buy-in limits come from the room, so without one the press does nothing.
    if (!room) return;
    PopupManager::Instance().push(
        make<Popup_TableCashier>(Popup_TableCashier::WAITING_LIST_SEAT, UserData::Instance().chipCount(),
                                 room->numberVariable("buyin_min"), room->numberVariable("buyin_max")));
}

} // namespace fennimar

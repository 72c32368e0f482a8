#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

class Button;
class Label;

/// How many wait for a seat at a full table and where the player stands among them, with the button to join or leave.
class WaitingListInfo : public Sprite {
public:
    WaitingListInfo(double width, double height);

    /// A negative count keeps the last one; a position above 0 means that the player is on the list.
    void updateWaitingList(int count = -1, int position = -1);

private:
    void joinOrLeave() const;

    Ref<Label> _waitingCount;
    Ref<Button> _waitingListButton;
    Ref<Label> _currentPosition;
    bool _isInWaitingList = false;
};

} // namespace fennimar

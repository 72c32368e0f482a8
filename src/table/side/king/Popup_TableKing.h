#pragma once

#include <string_view>

#include "platform/motion/Animation.h"
#include "table/side/BaseGameRoomPopup.h"

namespace fennimar {

class Fields;
class ListBase;
class Reply;

/// The side panel with today's five biggest winners at the table, the player's own best, and the time until the ranking
/// resets.
class Popup_TableKing : public BaseGameRoomPopup {
public:
    explicit Popup_TableKing(Callback<> onClose);

protected:
    void init() override;

private:
    void addList();
    void addFooter();
    /// A caption, and under it the label that is returned.
    Ref<Label> addFigure(std::string_view captionId, double left);
    void addInfo();

    void onReply(const Reply& reply);
    void showLeaders(const Fields& topUsers);
    void setSecondsLeft(double seconds);
    void onTick();

    Ref<ListBase> _list;
    Ref<Label> _myMaximum;
    Ref<Label> _countdown;
    Scheduled _tick;
    double _secondsLeft = 0;
};

} // namespace fennimar

#pragma once

#include "lobby/GridPanel.h"
#include "lobby/buddies/FriendsOnlineListAccessory.h"

namespace fennimar {

class DataGrid;
class Reply;

/// Lists the buddies who are online, and takes the player to the table of one.
class Popup_FriendsOnline : public GridPanel {
protected:
    void init() override;

private:
    void refresh();
    void onReply(const Reply& reply);
    void join(FriendsOnlineListAccessory::Destination destination);
    void setJoiningZone(bool joining);

    Ref<DataGrid> _grid;
    bool _refreshing = false;
    bool _joiningZone = false;
};

} // namespace fennimar

#pragma once

#include <string>

#include "platform/motion/Animation.h"
#include "table/panel/BasePlayerPanelState.h"

namespace fennimar {

class Label;

/// The table's name over its blinds and buy-in limits.
class TableDetails : public BasePlayerPanelState {
public:
    explicit TableDetails(Size size);

    /// Reads the room again; outside a game room the texts stay.
    void update();
    /// Shows the message for a few seconds in place of the stakes.
    void showMessage(const std::string& message);
    void clearMessage();

private:
    /// Gives the label for its value.
    Ref<Label> addColumn(int index, std::string_view titleId);

    Ref<Label> _tableName;
    Ref<Sprite> _stakes;
    Ref<Label> _blinds;
    Ref<Label> _min;
    Ref<Label> _max;
    Ref<Label> _message;
    Scheduled _restore;
};

} // namespace fennimar

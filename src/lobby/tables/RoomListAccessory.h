#pragma once

#include "platform/display/Sprite.h"
#include "ui/lists/HeaderData.h"

namespace fennimar {

class Button;
class IRoomData;
class TextRenderer;

/// What a row of a table grid shows after its first two columns: a text for each further column, and the join button.
///
/// A subclass describes one kind of row to `TableList::setRowKind`, by its `ROW_STYLE` and its `columns()`, whose
/// widths are fractions of the row's.
class RoomListAccessory : public Sprite {
public:
    /// Bubbles, with the row's room id.
    static constexpr Event<int> JOIN_TRIGGERED{"onJoinTriggered"};

    void update(const IRoomData& room);

protected:
    RoomListAccessory(const std::vector<HeaderData>& columns, double gridWidth);

private:
    std::vector<Ref<TextRenderer>> _cells;
    Ref<Button> _joinButton;
    int _roomId = 0;
};

} // namespace fennimar

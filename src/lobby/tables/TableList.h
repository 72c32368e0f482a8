#pragma once

#include "lobby/tables/IRoomData.h"
#include "platform/display/Sprite.h"
#include "platform/kit/lists/ItemFunction.h"
#include "ui/lists/AccessoryPool.h"
#include "ui/lists/HeaderData.h"

namespace fennimar {

class AtTableList;
class DataGrid;
struct AtTableData;

/// A sortable grid of tables, which can show who sits at the selected one. It knows nothing of the server: its owner
/// fills it, and answers the events that bubble from it, `DataGrid::REFRESH` and `RoomListAccessory::JOIN_TRIGGERED`.
class TableList : public Sprite {
public:
    /// The selection has changed. Carries the selected row, or null.
    static constexpr Event<Ref<IRoomData>> ROOM_LIST_TRIGGERED{"onRoomListTriggered"};

    explicit TableList(Size size);

    /// Takes the headers and the rows' look from a `RoomListAccessory`, of which it makes so many in advance.
    template <class Accessory>
    void setRowKind(int poolSize) {
        AccessoryPool<Accessory>::install(*this, poolSize);
        setRows(Accessory::ROW_STYLE, AccessoryPool<Accessory>::template takeFor<IRoomData>);
        setHeaders(Accessory::columns());
    }

    void setRooms(const std::vector<Ref<IRoomData>>& rooms);
    /// Shows the seats under the selected row, if there is one, and corrects its count of players by them.
    void setAtTableUsers(const std::vector<AtTableData>& users);
    void setJoinEnabled(bool enabled);

    /// The rows of a dark grid cannot be selected.
    void setDark(bool isDark);
    void setHasBorder(bool hasBorder);

private:
    void setRows(std::string_view style, const ItemFunction<Ref<DisplayObject>>& accessory);
    void setHeaders(std::vector<HeaderData> headers);
    void onSelectionChange();

    Ref<DataGrid> _grid;
    Ref<AtTableList> _strip;
};

} // namespace fennimar

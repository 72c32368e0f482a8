/*
 * Wraps a data grid of rooms and moves a single strip of seats to the selected row. A change of
 * selection first takes the strip off its old row and then tells the owner, who may later supply
 * the seats through setAtTableUsers. Changes are made on the room objects, and the data provider
 * is then told which items to redraw.
 */
#include "lobby/tables/TableList.h"

#include <algorithm>

#include "lobby/tables/AtTableList.h"
#include "style/Theme.h"
#include "ui/lists/DataGrid.h"
#include "ui/lists/ListItemRendererWithExtra.h"

namespace fennimar {

// The strip is not added as a child here; it becomes visible as the extra of a room.
TableList::TableList(Size size) : _grid(addChild(make<DataGrid>())), _strip(make<AtTableList>()) {
    _grid->setSize(size);
    listen(*_grid, DataGrid::CHANGE, &TableList::onSelectionChange);
}

void TableList::setRows(std::string_view style, const ItemFunction<Ref<DisplayObject>>& accessory) {
    // The factory outlives this call, so it keeps its own copies. The style is only a view, and
    // its characters must last as long as the grid uses them.
    _grid->setItemRendererFactory([style, accessory] {
        auto row = make<ListItemRendererWithExtra>(style);
        row->setAccessoryFunction(accessory);
        return row;
    });
}

void TableList::setHeaders(std::vector<HeaderData> headers) {
    const double rowWidth = DataGrid::rowWidthFor(_grid->width());
    // Turns fractions into lengths: 0.21 of a row 1000 wide becomes 210. A column without a width
    // gets 0.
    for (HeaderData& header : headers) header.width = header.width.value_or(0) * rowWidth;
    _grid->setHeaders(std::move(headers));
}

void TableList::setRooms(const std::vector<Ref<IRoomData>>& rooms) {
    _grid->setDataProvider(rooms);
}

void TableList::setAtTableUsers(const std::vector<AtTableData>& users) {
    auto* room = _grid->selectedItem<IRoomData>();
    // The seats arrive some time after they were requested, and the selection may have been
    // cleared by then.
    if (!room) return;
    _strip->setUsers(users);
    room->setSatPlayers(static_cast<int>(std::ranges::count_if(users, &AtTableData::isTaken)));
    room->setExtra(_strip);
    _grid->dataProvider().updateItem(*room);
}

void TableList::setJoinEnabled(bool enabled) {
    // The flag lives in the rows, so rows set later start with joining enabled.
    for (const auto& room : _grid->dataProvider().items<IRoomData>()) room->setJoinEnabled(enabled);
    _grid->dataProvider().updateAll();
}

void TableList::setDark(bool isDark) {
    if (isDark) {
        _grid->addStyleName(Theme::DARK_DATA_GRID);
    } else {
        _grid->removeStyleName(Theme::DARK_DATA_GRID);
    }
}

void TableList::setHasBorder(bool hasBorder) {
    _grid->setHasBorder(hasBorder);
}

void TableList::onSelectionChange() {
    for (const auto& room : _grid->dataProvider().items<IRoomData>()) {
        if (!room->extra()) continue;
        room->setExtra(nullptr);
        _grid->dataProvider().updateItem(*room);
    }
    dispatch(ROOM_LIST_TRIGGERED, _grid->selectedItem<IRoomData>());
}

} // namespace fennimar

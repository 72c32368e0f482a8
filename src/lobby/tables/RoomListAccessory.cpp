/*
 * Lays out the part of a grid row that follows its first two columns, and refills it for whichever
 * room the row shows. The constructor makes one text cell per further column and puts the join
 * button in the width left over. After that, update only changes texts, state and heights, and the
 * button reports the room id that update stored last.
 */
#include "lobby/tables/RoomListAccessory.h"

#include "lobby/tables/IRoomData.h"
#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "style/TextFormat.h"
#include "style/Theme.h"
#include "ui/lists/DataGrid.h"
#include "ui/text/BitmapFontTextRenderer.h"

namespace fennimar {

namespace {

/// The row draws these itself, as its label and its icon label.
constexpr std::size_t ROW_COLUMNS = 2;

} // namespace

RoomListAccessory::RoomListAccessory(const std::vector<HeaderData>& columns, double gridWidth) {
    const double rowWidth = DataGrid::rowWidthFor(gridWidth);
    double joinWidth = rowWidth;
    double left = 0;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const double width = columns[index].width.value_or(0) * rowWidth;
        // The first two columns are subtracted too, although they get no cell here. Column
        // fractions that add up to 0.854 leave 0.146 of the row for the button.
        joinWidth -= width;
        if (index < ROW_COLUMNS) continue;

        const auto cell = addChild(make<BitmapFontTextRenderer>(TextFormat::DEFAULT_FONT_BLACK_MEDIUM_BOLD));
        cell->setWordWrap(true);
        cell->setTouchable(false);
        cell->setX(left);
        cell->setWidth(width);
        _cells.emplace_back(cell);
        left += width;
    }

    _joinButton = addChild(make<Button>(Theme::JOIN_BUTTON));
    place(*_joinButton, {left + joinWidth / 2, 0}, Anchor::TOP);
    listen(*_joinButton, Button::TRIGGERED, [this] { bubble(JOIN_TRIGGERED, int{_roomId}); });
}

void RoomListAccessory::update(const IRoomData& room) {
    _roomId = room.roomId();
    _joinButton->setEnabled(room.isJoinEnabled());

    const std::vector<std::string> texts = room.cellTexts();
    double height = _joinButton->height();
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        // Cells are filled by position, and at() throws if the room gives fewer texts than there
        // are cells.
        _cells[index]->setText(texts.at(index));
        // A text may wrap, so its height has to be brought up to date before it is read.
        _cells[index]->validate();
        height = std::max(height, _cells[index]->height());
    }
    // Centres everything on the tallest child: a button 40 high in a row of 60 gets y = 10.
    for (const auto& child : children()) child->setY((height - child->height()) / 2);
}

} // namespace fennimar

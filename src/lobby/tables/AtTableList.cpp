/*
 * Shows a table's seats as a row of avatars with names beneath. All nine pairs are made once in
 * the constructor; setUsers() refills and hides them as needed, and both it and setWidth() end in
 * placeSeats(), so they may be called in either order.
 */
#include "lobby/tables/AtTableList.h"

#include "platform/core/Numbers.h"
#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"
#include "style/Theme.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

namespace {

// Fractions of the stage's height.
constexpr double AVATAR_SIZE = 0.055;
constexpr double NAME_GAP = 0.022;
constexpr double EMPTY_SEAT_ALPHA = 0.3;

} // namespace

AtTableList::AtTableList() {
    for (auto& [avatar, name] : _seats) {
        avatar = addChild(make<Avatar>());
        avatar->setSize(AVATAR_SIZE * Kernel::stageHeight, AVATAR_SIZE * Kernel::stageHeight);
        avatar->setHasBackground(true);
        name = addChild(make<FallbackLabel>(Theme::AT_THE_TABLE_USERNAME, ""));
        name->setY((AVATAR_SIZE + NAME_GAP) * Kernel::stageHeight);
    }
}

void AtTableList::setUsers(const std::vector<AtTableData>& users) {
    _seatCount = std::min(countOf(users), MAX_USERS);
    for (int index = 0; index < MAX_USERS; ++index) {
        const auto& [avatar, name] = _seats[index];
        // Pairs past the end of the list get blank data, so that no earlier user's id or name
        // lingers in them.
        const AtTableData user = index < _seatCount ? users[index] : AtTableData{};
        avatar->setVisible(index < _seatCount);
        avatar->setUserId(user.userId);
        avatar->setAlpha(user.userId.empty() ? EMPTY_SEAT_ALPHA : 1);
        name->setVisible(index < _seatCount);
        name->setText(user.firstName.value_or("Empty"));
    }
    placeSeats();
}

void AtTableList::setWidth(double width) {
    _width = width;
    placeSeats();
}

Rect AtTableList::localBounds() const {
    // Every name has the same top, so the first one stands for the height of the strip.
    return {0, 0, _width, _seats.front().name->bounds().bottom()};
}

void AtTableList::placeSeats() {
    const double columnWidth = _width / MAX_USERS;
    // Columns keep a ninth of the width, and a shorter row is centred. With a width of 900 and 6
    // seats, a column is 100 wide and the first starts at 150.
    double left = (_width - _seatCount * columnWidth) / 2;
    for (const auto& [avatar, name] : _seats) {
        avatar->setX(left + (columnWidth - avatar->width()) / 2);
        name->setX(left);
        name->setWidth(columnWidth);
        left += columnWidth;
    }
}

} // namespace fennimar

/*
 * Keeps a list of gift views and passes each call to the view at the given index. setup has to
 * grow the list first, because calls for an index outside it do nothing.
 */
#include "table/felt/TableGifts.h"

#include "platform/core/Numbers.h"
#include "table/felt/TableGift.h"

namespace fennimar {

// Only adds views: after a setup for 9, one for 6 leaves all 9 in place.
void TableGifts::setup(int maxUsers) {
    while (countOf(_tableGifts) < maxUsers) _tableGifts.push_back(addChild(make<TableGift>()));
}

void TableGifts::updateGift(int userIndex, const TableGiftData& gift, bool animate, Point fromPosition,
                            Point toPosition) {
    TableGift* view = giftAt(userIndex);
    if (!view) return;
    view->updateGift(gift.giftUrl(), gift.giftName);
    // Has to come after updateGift, which leaves the view transparent until it is moved.
    view->move(animate, fromPosition, toPosition);
}

void TableGifts::updateGiftPosition(int userIndex, Point position) {
    if (TableGift* view = giftAt(userIndex)) view->move(false, {}, position);
}

void TableGifts::removeGift(int userIndex) {
    if (TableGift* view = giftAt(userIndex)) view->updateGift({}, {});
}

TableGift* TableGifts::giftAt(int userIndex) const {
    return isIndexOf(userIndex, _tableGifts) ? _tableGifts[userIndex].get() : nullptr;
}

} // namespace fennimar

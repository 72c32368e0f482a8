#pragma once

#include <vector>

#include "platform/display/Sprite.h"
#include "table/felt/TableGiftData.h"

namespace fennimar {

class TableGift;

/// The gifts of all seats, by server seat number. A seat that does not exist is ignored.
class TableGifts : public Sprite {
public:
    void setup(int maxUsers);

    void updateGift(int userIndex, const TableGiftData& gift, bool animate, Point fromPosition, Point toPosition);
    void updateGiftPosition(int userIndex, Point position);
    void removeGift(int userIndex);

private:
    TableGift* giftAt(int userIndex) const;

    std::vector<Ref<TableGift>> _tableGifts;
};

} // namespace fennimar

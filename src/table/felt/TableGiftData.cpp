/*
 * Asks GiftData for the picture's address from the gift id on each call, storing nothing.
 */
#include "table/felt/TableGiftData.h"

#include "game/gifts/GiftData.h"

namespace fennimar {

std::string TableGiftData::giftUrl() const {
    return GiftData::giftUrlOf(giftId);
}

} // namespace fennimar

/*
 * Puts a seat's state together from two room variables: the seat's own, and the shared cash list,
 * searched by user id.
 */
#include "game/play/SeatRecord.h"

#include "platform/core/Fields.h"
#include "platform/net/game/Room.h"

namespace fennimar {

std::optional<SeatRecord> SeatRecord::read(const Room& room, int seat) {
    const Fields parts(room.getVariable("uSx_" + std::to_string(seat)), ':');
    // Fewer than two fields mean that the seat is free.
    if (!parts.has(1)) return std::nullopt;

    SeatRecord record{
        .userId = parts.integer(0), .status = static_cast<unsigned>(parts.integer(1)), .bet = parts.number(3)};
    for (const std::string& entry : Fields(room.getVariable("cash"), ';')) {
        const Fields stack(entry, ':');
        // Without a matching entry, cash stays empty rather than 0.
        if (stack.has(1) && stack.integer(0) == record.userId) record.cash = stack.number(1);
    }
    return record;
}

} // namespace fennimar

/*
 * Charges the buyer once for all receivers, then marks each receiver with the gift and tells the
 * room, and ends with the confirmation the caller chose.
 */
#include "server/core/Context.h"
#include "server/tables/Gifts.h"
#include "server/tables/Table.h"

namespace fennimar::server {

void Table::buyGift(Seat& buyer, int giftId, const std::vector<Seat*>& receivers, std::string_view confirmation) {
    const Gift* gift = findGift(giftId);
    if (!gift || receivers.empty()) return;

    User& user = *buyer.user;
    // The debit below runs only if this holds, so a refused VIP gift costs nothing; a gift of 100
    // for three receivers asks for 300.
    const bool mayBuy = !gift->isVip() || _context.accounts.get(user.account()).isVip(_context.scheduler.now());
    // The refusal opens the shop, which sells both chips and VIP.
    if (!mayBuy || !_context.accounts.debit(user.account(), gift->price * countOf(receivers))) return user.send("eER");

    const auto item = record('|', gift->id, gift->name, gift->isVip() ? "true" : "false", buyer.number, user.account());
    for (const Seat* receiver : receivers) {
        receiver->user->setVariables({{"item_id", item}});
        _room.send("rGP", user.id(), receiver->user->id(), gift->name, user.account());
    }
    user.send(confirmation);
    _context.career.giftBought(user);
}

} // namespace fennimar::server

/*
 * Works out what a product contains and words it for the player, before the purchase in
 * bonusItemsString and after it in successMessage. Both take the VIP periods from vipPeriods and
 * leave out extras that are zero. How bonusTopUp is counted depends on the type: as bullion for
 * bullion products, otherwise as chips.
 */
#include "rewards/shop/ShopItem.h"

#include <vector>

#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"

namespace fennimar {

using enum PackageType;
using MoneyUtil::chips;

namespace {

/// Such as "2 months" and "1 day".
std::vector<std::string> vipPeriods(const ShopItem& item) {
    std::vector<std::string> periods;
    for (const auto& [count, unit] : {std::pair{item.includeElite, "month"}, {item.includeDayPass, "day"}}) {
        if (count > 0) periods.push_back(fmt::format("{} {}{}", count, unit, count > 1 ? "s" : ""));
    }
    return periods;
}

std::string chipsMessage(const ShopItem& item) {
    const std::string bought = chips(item.quantity);
    if (item.bonusTopUp > 0) {
        // For 1000 chips with a top-up of 200, the text is given 1000, 200 and the total of 1200.
        // Bonus bullion stays a separate figure, as it is another currency.
        const char* id = item.bonusBullion > 0 ? "PURCHASING_PAYMENT_SUCCESS_MESSAGE_CHIPS_BONUS_CHIPS_AND_BULLION"
                                               : "PURCHASING_PAYMENT_SUCCESS_MESSAGE_CHIPS_BONUS_CHIPS";
        return StringData::getString(id, bought, chips(item.bonusTopUp), chips(item.totalQuantity()),
                                     item.bonusBullion);
    }
    const char* id = item.bonusBullion > 0 ? "PURCHASING_PAYMENT_SUCCESS_MESSAGE_CHIPS_BONUS_BULLION"
                                           : "PURCHASING_PAYMENT_SUCCESS_MESSAGE_CHIPS";
    return StringData::getString(id, bought, item.bonusBullion);
}

std::string bullionMessage(const ShopItem& item) {
    // Here both bonuses are bullion and are added up. A quantity of 100 with a top-up of 20 and
    // bonus bullion of 5 gives 100, 25 and 125, whereas totalQuantity would give 120.
    const double bonus = item.bonusTopUp + item.bonusBullion;
    const char* id = bonus > 0 ? "PURCHASING_PAYMENT_SUCCESS_MESSAGE_BULLION_BONUS_BULLION"
                               : "PURCHASING_PAYMENT_SUCCESS_MESSAGE_BULLION";
    return StringData::getString(id, item.quantity, bonus, item.quantity + bonus);
}

std::string goodsMessage(const ShopItem& item) {
    if (item.quantity > 0 && item.isChips()) return chipsMessage(item);
    if (item.quantity > 0 && item.isBullion()) return bullionMessage(item);
    // Reached by products with no quantity, such as one that brings only VIP, and by types that
    // are neither chips nor bullion.
    return StringData::getString("PURCHASING_PAYMENT_SUCCESS_MESSAGE_GENERIC");
}

} // namespace

bool ShopItem::isChips() const {
    return type == TYPE_CHIPS || type == TYPE_CHIPS_ELITE || type == TYPE_BIG_DEAL_CHIPS;
}

bool ShopItem::isBullion() const {
    return type == TYPE_BULLION || type == TYPE_BIG_DEAL_BULLION;
}

std::string ShopItem::bonusItemsString() const {
    std::vector<std::string> lines;
    const auto addFree = [&](const std::string& extra) { lines.push_back("+ FREE " + extra); };

    // Two months and one day become "+ FREE 2 MONTHS", a line break, and "AND 1 DAY VIP".
    if (const auto periods = vipPeriods(*this); !periods.empty()) addFree(toUpper(join(periods, "\nand ")) + " VIP");
    double freeBullion = bonusBullion;
    // A bullion product with a top-up of 20 and bonus bullion of 5 shows one line, "+ FREE 25
    // BULLION". For other types the top-up gets its own line in chips, ahead of the bullion.
    if (bonusTopUp > 0 && isBullion()) freeBullion += bonusTopUp;
    if (bonusTopUp > 0 && !isBullion()) addFree(chips(bonusTopUp));
    if (freeBullion > 0) addFree(numberText(freeBullion) + " BULLION");
    return join(lines, "\n");
}

std::string ShopItem::successMessage() const {
    std::string message = goodsMessage(*this);
    if (const auto periods = vipPeriods(*this); !periods.empty()) {
        // The parts are joined without a separator, so any space between the sentences has to come
        // from the texts themselves.
        message += StringData::getString("PURCHASING_PAYMENT_SUCCESS_MESSAGE_ELITE", join(periods, " and "));
    }
    return message + StringData::getString("PURCHASING_PAYMENT_SUCCESS_MESSAGE_THANKS");
}

} // namespace fennimar

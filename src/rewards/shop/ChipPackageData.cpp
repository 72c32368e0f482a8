/*
 * Turns one package of the server's JSON into the shop's record and picks the price text to show.
 * Members are read by key and converted on the way, so later code needs no JSON.
 */
#include "rewards/shop/ChipPackageData.h"

#include <charconv>

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "rewards/shop/ShopHelper.h"

namespace fennimar {

namespace {

/// Black for anything but a code such as "#ff3b30".
Rgb readColour(std::string_view code) {
    Rgb colour = 0;
    if (!code.empty()) std::from_chars(code.data() + 1, code.data() + code.size(), colour, 16);
    // The mask keeps the low 24 bits, so "#12ff3b30" gives 0xff3b30. Without hexadecimal digits
    // after the first character the colour stays 0.
    return colour & 0xFFFFFF;
}

int leadingInteger(const Json& member) {
    // Text such as "3 months" gives 3, and text that starts with no number gives 0.
    return parseLeadingInteger(member.text()).value_or(0);
}

} // namespace

ChipPackageData ChipPackageData::read(const Json& package) {
    return {
        .item = {.mobileId = package["mobile_chip_id"].text(),
                 .type = static_cast<PackageType>(package["type"].integer()),
                 .quantity = package["quantity"].number(),
                 .bonusTopUp = package["bonus_topup"].number(),
                 .bonusBullion = package["bonus_bullion"].number(),
                 .includeElite = leadingInteger(package["include_elite"]),
                 .includeDayPass = leadingInteger(package["include_day_pass"])},
        .itemDescription = package["fb_item_desc"].text(),
        .price = package["price_display"].text(),
        .presalePrice = package["presale_price_display"].text(),
        .highlight = package["highlight"].text(),
        .highlightColour = readColour(package["highlight_color_code"].text()),
    };
}

std::string ChipPackageData::shownPrice() const {
    // The price is stored without its sign, so "4.99" is handed over as "$4.99".
    return ShopHelper::Instance().getPriceFromIapId(item.mobileId, "$" + price);
}

} // namespace fennimar

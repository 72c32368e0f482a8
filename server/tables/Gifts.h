#pragma once

#include <span>
#include <string>
#include <string_view>

namespace fennimar::server {

/// Something to buy for a seat at the table. Its picture is images/gifts/gift_ID.png.
struct Gift {
    int id = 0;
    std::string_view type;
    std::string_view section;
    std::string_view name;
    double price = 0;

    bool isVip() const;
};

std::span<const Gift> allGifts();
const Gift* findGift(int id);

/// The gifts of one type, as "rGL" lists them.
std::string giftRecords(std::string_view type);

} // namespace fennimar::server

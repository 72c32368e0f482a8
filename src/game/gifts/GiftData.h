#pragma once

#include <string>

#include "platform/kit/lists/ListItem.h"

namespace fennimar {

/// One cell of a page of the gift shop: a gift, a section's heading, or a blank that fills a row.
class GiftData : public ListItem {
public:
    static constexpr int HEADING = -1;
    static constexpr int BLANK = -2;

    /// The web address of a gift's picture, in the shop and beside a seat.
    static std::string giftUrlOf(int giftId);

    GiftData(int id, std::string name, double price = 0) : ListItem(std::move(name)), _id(id), _price(price) {}

    int id() const { return _id; }
    double price() const { return _price; }
    bool isSubtypeHeading() const { return _id == HEADING; }
    bool isBlank() const { return _id == BLANK; }
    bool isGift() const { return !isSubtypeHeading() && !isBlank(); }
    /// Empty for what is no gift.
    std::string giftUrl() const { return isGift() ? giftUrlOf(_id) : ""; }

private:
    int _id;
    double _price;
};

} // namespace fennimar

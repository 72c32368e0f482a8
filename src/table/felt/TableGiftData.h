#pragma once

#include <string>

namespace fennimar {

/// A gift as it stands on the felt.
struct TableGiftData {
    int giftId = 0;
    std::string giftName;
    bool isElite = false;

    std::string giftUrl() const;
};

} // namespace fennimar

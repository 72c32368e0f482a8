/*
 * Builds a picture's address from the base URL and the gift's id, so that gift 7 ends in
 * images/gifts/gift_7.png.
 */
#include "game/gifts/GiftData.h"

#include <fmt/core.h>

#include "shell/Config.h"

namespace fennimar {

std::string GiftData::giftUrlOf(int giftId) {
    return fmt::format("{}images/gifts/gift_{}.png", Config::BASE_URL, giftId);
}

} // namespace fennimar

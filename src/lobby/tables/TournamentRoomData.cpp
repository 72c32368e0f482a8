/*
 * Turns a sit-and-go table's status code and terms into the texts of its row.
 */
#include "lobby/tables/TournamentRoomData.h"

#include <fmt/core.h>

#include "shell/text/MoneyUtil.h"

namespace fennimar {

std::string TournamentRoomData::status() const {
    switch (_terms.status) {
        case 0: return "Register";
        case 1: return "Running";
        default: return "Unknown";
    }
}

std::vector<std::string> TournamentRoomData::cellTexts() const {
    const auto [first, second, third] = _terms.prizes;
    // Cells are filled by position, so this order must match the columns after the first two.
    return {MoneyUtil::chips(fee()), players(), status(), MoneyUtil::chips(starting()),
            fmt::format("{}% {}% {}%", first, second, third)};
}

} // namespace fennimar

#pragma once

#include <string>
#include <vector>

namespace fennimar::server {

/// The cards that a test wants dealt, written like "As Td". Whatever it leaves out is drawn as usual.
struct StackedDeck {
    /// The hole cards of the people at the table, in seat order.
    std::vector<std::string> people{};
    /// Those of the house players, likewise.
    std::vector<std::string> house{};
    std::string board{};
};

} // namespace fennimar::server

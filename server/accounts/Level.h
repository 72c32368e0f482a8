#pragma once

#include <string_view>

namespace fennimar::server {

/// Where an amount of experience puts a player.
struct Level {
    /// From 1.
    int number = 1;
    std::string_view title;
    /// The experience at which this level begins, and the next.
    double start = 0;
    double end = 0;
};

Level levelAt(double experience);

} // namespace fennimar::server

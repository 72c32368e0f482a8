#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "platform/core/Numbers.h"

namespace fennimar::server {

/// Chance in the game: from the system's secure source, or repeatable when it is given a seed. It is a random bit
/// generator, so the standard algorithms take it.
class Random {
public:
    using result_type = std::uint64_t;

    explicit Random(std::optional<std::uint64_t> seed = std::nullopt);

    static constexpr result_type min() { return std::mt19937_64::min(); }
    static constexpr result_type max() { return std::mt19937_64::max(); }
    result_type operator()();

    /// From 0 to `limit` - 1.
    int below(int limit);
    double between(double low, double high);
    bool chance(double probability) { return between(0, 1) < probability; }

    /// The container must not be empty.
    template <class Container>
    auto pick(const Container& container) {
        return container[below(countOf(container))];
    }

private:
    std::optional<std::mt19937_64> _seeded;
};

} // namespace fennimar::server

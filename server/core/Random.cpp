/*
 * Draws bits from the seeded engine if there is one and else from the system, and lets the
 * standard distributions turn them into ranges.
 */
#include "server/core/Random.h"

#include <cstring>

#include "platform/core/Digest.h"

namespace fennimar::server {

Random::Random(std::optional<std::uint64_t> seed) {
    if (seed) _seeded.emplace(*seed);
}

Random::result_type Random::operator()() {
    if (_seeded) return (*_seeded)();
    result_type bits = 0;
    std::memcpy(&bits, secureRandomBytes(sizeof bits).data(), sizeof bits);
    return bits;
}

// The limit must be at least 1, or the distribution has no valid range.
int Random::below(int limit) {
    return std::uniform_int_distribution(0, limit - 1)(*this);
}

double Random::between(double low, double high) {
    return std::uniform_real_distribution(low, high)(*this);
}

} // namespace fennimar::server

#pragma once

#include <cstdint>

namespace fennimar {

/// Where the time comes from. This one reads the system's clocks; a test hands in one that it moves by hand.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Seconds from an arbitrary moment; never goes back.
    virtual double seconds() const;
    virtual std::int64_t epochMilliseconds() const;
};

} // namespace fennimar

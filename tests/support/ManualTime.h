#pragma once

#include <cmath>

#include "platform/runtime/TimeSource.h"

namespace fennimar {

/// Time that passes only when a test says so. It begins at noon UTC on 1 March 2024.
class ManualTime final : public TimeSource {
public:
    double seconds() const override { return _seconds; }
    std::int64_t epochMilliseconds() const override { return _epochAtStart + std::llround(_seconds * 1000); }

    void advance(double seconds) { _seconds += seconds; }
    /// Sets the time of day, which no timer notices.
    void setEpochMilliseconds(std::int64_t now) { _epochAtStart += now - epochMilliseconds(); }

private:
    double _seconds = 0;
    std::int64_t _epochAtStart = 1'709'294'400'000;
};

} // namespace fennimar

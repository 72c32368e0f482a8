/*
 * Reads the steady clock for intervals and the system clock for the time of day, which can jump
 * when reset.
 */
#include "platform/runtime/TimeSource.h"

#include <chrono>

namespace fennimar {

using namespace std::chrono;

double TimeSource::seconds() const {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t TimeSource::epochMilliseconds() const {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace fennimar

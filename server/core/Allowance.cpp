/*
 * Works out what a key has left from the amount and time noted at its last taking, so nothing has
 * to run to refill it.
 */
#include "server/core/Allowance.h"

#include <algorithm>

#include "server/core/Scheduler.h"

namespace fennimar::server {
namespace {

constexpr std::size_t KEYS_BEFORE_CLEANING = 10'000;

} // namespace

bool Allowance::take(const std::string& key, double amount) {
    if (key.empty()) return true;
    const double left = leftFor(key);
    if (left < amount) return false;
    // A full key counts the same as an unknown one, so dropping it changes nothing.
    if (_left.size() >= KEYS_BEFORE_CLEANING) forgetFull();
    _left[key] = {left - amount, _scheduler.now()};
    return true;
}

// Asking for more than the most counts as asking for the most. With 2 of 8 left at 1 a second, 5
// takes 3 seconds.
double Allowance::wait(const std::string& key, double amount) const {
    if (key.empty()) return 0;
    return std::max(0.0, (std::min(amount, _most) - leftFor(key)) / _perSecond);
}

double Allowance::leftFor(const std::string& key) const {
    const auto found = _left.find(key);
    if (found == _left.end()) return _most;
    const auto& [amount, time] = found->second;
    return std::min(_most, amount + (_scheduler.now() - time) * _perSecond);
}

void Allowance::forgetFull() {
    std::erase_if(_left, [this](const auto& entry) { return leftFor(entry.first) >= _most; });
}

} // namespace fennimar::server

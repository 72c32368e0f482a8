/*
 * Keeps timers in the order they were made and lets `runDue` pick, sort and run those that are due
 * by one reading of the time. Disposed ones leave the list only at the end of that call, so the
 * bare pointers in use stay valid while actions add or cancel timers.
 */
#include "platform/runtime/Timers.h"

#include <algorithm>

namespace fennimar {

namespace {

/// Sums of frame times fall a hair short of the round figure that they stand for.
constexpr double TOLERANCE = 1e-6;

} // namespace

Timers::Timers(std::shared_ptr<const TimeSource> source) : _source(std::move(source)), _start(_source->seconds()) {}

Ref<Timer> Timers::after(double seconds, Callback<> action) {
    return _timers.emplace_back(make<Timer>(now() + std::max(0.0, seconds), std::nullopt, std::move(action)));
}

Ref<Timer> Timers::every(double seconds, Callback<> action) {
    const double interval = std::max(0.0, seconds);
    return _timers.emplace_back(make<Timer>(now() + interval, interval, std::move(action)));
}

void Timers::runDue() {
    const double time = now();
    std::vector<Timer*> due;
    for (Timer* timer : _timers) {
        if (timer->_due <= time + TOLERANCE) due.push_back(timer);
    }
    std::ranges::stable_sort(due, {}, &Timer::_due);
    for (Timer* timer : due) run(*timer, time);

    for (Timer* timer : _timers) {
        if (!timer->_action) timer->dispose();
    }
    std::erase_if(_timers, [](const auto& timer) { return timer->isDisposed(); });
}

void Timers::run(Timer& timer, double time) {
    // The copy keeps the action alive should the timer be disposed here or by the action itself.
    const Callback<> action = timer._action;
    if (timer._interval) {
        timer._due += *timer._interval;
        // With an interval of 1 and a due time of 3, a run at 3.2 sets the next beat to 4; at 5.5
        // that beat has passed too, so it becomes 6.5.
        if (timer._due <= time) timer._due = time + *timer._interval;
    } else {
        timer.dispose();
    }
    action();
}

std::optional<double> Timers::secondsUntilNext() const {
    std::optional<double> earliest;
    for (const Timer* timer : _timers) {
        if (timer->_action && (!earliest || timer->_due < *earliest)) earliest = timer->_due;
    }
    if (!earliest) return std::nullopt;
    return std::max(0.0, *earliest - now());
}

void Timers::onDispose() {
    for (const auto& timer : std::exchange(_timers, {})) timer->dispose();
}

} // namespace fennimar

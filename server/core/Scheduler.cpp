/*
 * Keeps tasks in order of their due time but holds them only weakly, so that the timers own them
 * and a dropped timer leaves an entry that is skipped when its time comes.
 */
#include "server/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fennimar::server {

double Scheduler::wholeSeconds() const {
    return std::floor(_now);
}

int Scheduler::today() const {
    return static_cast<int>(_now / DAY);
}

Timer Scheduler::after(double seconds, Task task) {
    Timer timer;
    timer._task = std::make_shared<Task>(std::move(task));
    _waiting.emplace(_now + std::max(seconds, 0.0), timer._task);
    return timer;
}

void Scheduler::later(double seconds, Task task) {
    // Timers whose tasks have run are cleared here, as nothing else removes them.
    std::erase_if(_kept, [](const Timer& timer) { return !timer.isPending(); });
    _kept.push_back(pause(seconds, std::move(task)));
}

void Scheduler::advanceTo(double time) {
    while (!_waiting.empty() && _waiting.begin()->first <= time) {
        const auto due = _waiting.extract(_waiting.begin());
        _now = std::max(_now, due.key());
        // The task is moved out before it runs, so its timer no longer counts as pending and may
        // be replaced from within.
        if (const auto task = due.mapped().lock()) std::exchange(*task, nullptr)();
    }
    _now = std::max(_now, time);
}

// This may be the time of a cancelled task.
std::optional<double> Scheduler::nextDue() const {
    if (_waiting.empty()) return std::nullopt;
    return _waiting.begin()->first;
}

} // namespace fennimar::server

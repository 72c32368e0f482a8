#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Instances.h"
#include "platform/runtime/TimeSource.h"

namespace fennimar {

/// A call that waits in `Timers`. It is disposed when it has run for the last time, and disposing it cancels it.
class Timer : public Object {
public:
    Timer(double due, std::optional<double> interval, Callback<> action)
        : _due(due), _interval(interval), _action(*this, std::move(action)) {}

private:
    friend class Timers;

    double _due;
    std::optional<double> _interval;
    HeldCallback<> _action;
};

/// Real time, and timers that run by it. Unlike the shared clock they keep running in the background.
class Timers : public Single<Timers> {
public:
    explicit Timers(std::shared_ptr<const TimeSource> source = std::make_shared<TimeSource>());

    /// Seconds since the application started.
    double now() const { return _source->seconds() - _start; }
    /// The time of day, in milliseconds since the Unix epoch.
    std::int64_t epochMilliseconds() const { return _source->epochMilliseconds(); }

    /// A timer whose action is guarded ends with the action's owner.
    Ref<Timer> after(double seconds, Callback<> action);
    /// Beats that are missed while the program is held up are skipped, not made up for.
    Ref<Timer> every(double seconds, Callback<> action);

    /// Runs the timers that are due, earliest first. One that these start waits for the next call.
    void runDue();
    /// Nothing when no timer is waiting.
    std::optional<double> secondsUntilNext() const;

protected:
    void onDispose() override;

private:
    void run(Timer& timer, double time);

    std::shared_ptr<const TimeSource> _source;
    double _start;
    std::vector<Ref<Timer>> _timers;
};

inline Timers& timers() {
    return Timers::Instance();
}

} // namespace fennimar

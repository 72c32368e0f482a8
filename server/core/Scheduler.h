#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace fennimar::server {

/// A task that waits in the scheduler. Destroying or replacing the timer cancels it.
class Timer {
public:
    Timer() = default;

    bool isPending() const { return _task && *_task; }
    void cancel() { _task.reset(); }

private:
    friend class Scheduler;

    std::shared_ptr<std::function<void()>> _task;
};

/// The server's clock. Time passes only in `advanceTo`, which the socket loop calls with the real time and a test with
/// whatever it likes.
class Scheduler {
public:
    using Task = std::function<void()>;

    explicit Scheduler(double now, double speed = 1) : _now(now), _speed(speed) {}

    /// Unix time, in seconds.
    double now() const { return _now; }
    double wholeSeconds() const;
    /// Days since 1970; the daily things change over at midnight UTC.
    int today() const;

    /// For a limit that a player sees running out.
    [[nodiscard]] Timer after(double seconds, Task task);
    /// For a wait that only paces the game, and that the server's speed therefore divides.
    [[nodiscard]] Timer pause(double seconds, Task task) { return after(seconds / _speed, std::move(task)); }

    /// A pause that cannot be cancelled, for a task that refers to nothing shorter-lived than the server.
    void later(double seconds, Task task);

    /// Runs what falls due, each task at its own time, and those of one time in the order set.
    void advanceTo(double time);
    void advance(double seconds) { advanceTo(_now + seconds); }
    std::optional<double> nextDue() const;

private:
    double _now;
    double _speed;
    std::multimap<double, std::weak_ptr<Task>> _waiting;
    std::vector<Timer> _kept;
};

inline constexpr double MINUTE = 60;
inline constexpr double HOUR = 60 * MINUTE;
inline constexpr double DAY = 24 * HOUR;

} // namespace fennimar::server

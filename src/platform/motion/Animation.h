#pragma once

#include <optional>

#include "platform/core/Object.h"

namespace fennimar {

/// Something that the clock advances. It disposes itself when it has run its course.
class Animation : public Object {
public:
    /// The repeat count of one that never ends.
    static constexpr int FOREVER = 0;

    virtual void advance(double seconds) = 0;
    /// How long it can do without a frame.
    virtual double idleTime() const = 0;
    /// The time spent in the current play.
    virtual double elapsed() const = 0;

protected:
    /// Frame times do not add up exactly, and nothing should end a frame late for that.
    static constexpr double TIME_TOLERANCE = 1e-9;
};

/// Names a tween or a call on the clock, so that it can be cancelled. Dropping or replacing it cancels nothing.
///
///     _tick.cancel();
///     _tick = clock().every(1, guarded(&Ticker::tick));
class Scheduled {
public:
    Scheduled() = default;
    Scheduled(Animation& animation) : _animation(&animation) {}

    /// True until it has ended or is cancelled.
    explicit operator bool() const { return _animation != nullptr; }
    double elapsed() const { return _animation ? _animation->elapsed() : 0; }

    /// Stops it where it stands; no callback runs.
    void cancel() const {
        if (_animation) _animation->dispose();
    }

private:
    Weak<Animation> _animation;
};

} // namespace fennimar

#pragma once

#include <cmath>
#include <deque>

namespace fennimar {

/// The motion of scrolling in one direction: following a finger, coasting after a throw, stretching past the ends and
/// springing back, and gliding to a chosen position. It draws nothing and keeps no clock.
class ScrollAxis {
public:
    double position() const { return _position; }
    /// Where a glide will end; otherwise the position.
    double destination() const { return _motion == Motion::GLIDING ? _target : _position; }
    /// The position runs from 0 to here, save while it is stretched.
    double maximum() const { return _maximum; }
    bool isDragged() const { return _motion == Motion::DRAGGED; }
    /// True while it needs `advance`.
    bool isMoving() const { return _motion == Motion::COASTING || _motion == Motion::GLIDING; }
    double speed() const { return std::abs(_velocity); }

    void setMaximum(double maximum);
    /// Takes the ends away; every throw then comes to rest on a multiple of the interval.
    void makeEndless(double snapInterval);

    /// Ends any motion. The position is brought into range at the next `setMaximum`.
    void jumpTo(double position);
    void glideTo(double position);
    /// Moves the position with whatever motion is under way, when the content before it has changed its length.
    void shift(double distance);
    /// Stops coasting where it is; what is stretched or between two snapping points goes on to its place.
    void settle();

    /// `time` is in seconds since any fixed moment.
    void grab(double time);
    void drag(double distance, double time);
    void release(double time);

    void advance(double seconds);

private:
    enum class Motion { RESTING, DRAGGED, COASTING, GLIDING };

    struct Sample {
        double travel;
        double time;
    };

    double inRange(double position) const;
    double restingPlace(double position) const;
    void startGlide(double target);
    void coast(double seconds);
    void glide(double seconds);

    Motion _motion = Motion::RESTING;
    double _position = 0;
    double _maximum = 0;
    double _snapInterval = 0;
    double _velocity = 0;
    double _target = 0;
    std::deque<Sample> _trail;
};

} // namespace fennimar

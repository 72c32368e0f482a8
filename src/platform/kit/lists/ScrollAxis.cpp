#include "platform/kit/lists/ScrollAxis.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"

namespace fennimar {

namespace {

/// Past an end the content follows the finger by this share.
constexpr double ELASTICITY = 0.35;
/// A throw is as fast as the finger was over its last so many seconds.
constexpr double TRAIL_SECONDS = 0.1;
/// A throw loses all but 1/e of its speed in this time, and so travels its first speed times this.
constexpr double COAST_SECONDS = 0.4;
/// The same for a throw that snaps, which should move an entry or two rather than spin.
constexpr double SNAP_COAST_SECONDS = 0.18;
/// The rate of the critically damped spring behind every glide, per second.
constexpr double SPRING_RATE = 16;

constexpr double MAX_SPEED = 3000;
constexpr double REST_SPEED = 5;
constexpr double REST_DISTANCE = 0.1;

} // namespace

void ScrollAxis::setMaximum(double maximum) {
    _maximum = std::max(0.0, maximum);
    if (_motion == Motion::RESTING) _position = inRange(_position);
    if (_motion == Motion::GLIDING) _target = inRange(_target);
}

void ScrollAxis::makeEndless(double snapInterval) {
    _snapInterval = snapInterval;
}

void ScrollAxis::jumpTo(double position) {
    _motion = Motion::RESTING;
    _position = position;
    _velocity = 0;
}

void ScrollAxis::glideTo(double position) {
    if (!isDragged()) startGlide(inRange(position));
}

void ScrollAxis::shift(double distance) {
    _position += distance;
    _target += distance;
}

void ScrollAxis::settle() {
    _velocity = 0;
    startGlide(restingPlace(_position));
}

void ScrollAxis::grab(double time) {
    _motion = Motion::DRAGGED;
    _velocity = 0;
    _trail = {{0, time}};
}

void ScrollAxis::drag(double distance, double time) {
    if (!isDragged()) return;
    const double unstretched = inRange(_position) + (_position - inRange(_position)) / ELASTICITY + distance;
    _position = inRange(unstretched) + (unstretched - inRange(unstretched)) * ELASTICITY;

    _trail.push_back({_trail.back().travel + distance, time});
    while (_trail.size() > 2 && time - _trail.front().time > TRAIL_SECONDS) _trail.pop_front();
}

void ScrollAxis::release(double time) {
    if (!isDragged()) return;
    const Sample first = _trail.front();
    const Sample last = _trail.back();
    const bool thrown = time > first.time && time - last.time <= TRAIL_SECONDS;
    _velocity = thrown ? std::clamp((last.travel - first.travel) / (time - first.time), -MAX_SPEED, MAX_SPEED) : 0;

    if (_snapInterval > 0) {
        startGlide(restingPlace(_position + _velocity * SNAP_COAST_SECONDS));
    } else if (_position != inRange(_position) || _velocity == 0) {
        settle();
    } else {
        _motion = Motion::COASTING;
    }
}

void ScrollAxis::advance(double seconds) {
    if (_motion == Motion::COASTING) {
        coast(seconds);
    } else if (_motion == Motion::GLIDING) {
        glide(seconds);
    }
}

double ScrollAxis::inRange(double position) const {
    return _snapInterval > 0 ? position : std::clamp(position, 0.0, _maximum);
}

double ScrollAxis::restingPlace(double position) const {
    return _snapInterval > 0 ? roundHalfUp(position / _snapInterval) * _snapInterval : inRange(position);
}

void ScrollAxis::startGlide(double target) {
    _target = target;
    _motion = target == _position && _velocity == 0 ? Motion::RESTING : Motion::GLIDING;
}

void ScrollAxis::coast(double seconds) {
    const double kept = std::exp(-seconds / COAST_SECONDS);
    const double reached = _position + _velocity * COAST_SECONDS * (1 - kept);
    _position = inRange(reached);
    _velocity *= kept;

    if (_position != reached) {
        _velocity *= ELASTICITY;
        startGlide(_position);
    } else if (std::abs(_velocity) < REST_SPEED) {
        jumpTo(_position);
    }
}

void ScrollAxis::glide(double seconds) {
    // The spring's exact solution, so that a long frame cannot throw it off.
    const double offset = _position - _target;
    const double drift = _velocity + SPRING_RATE * offset;
    const double decay = std::exp(-SPRING_RATE * seconds);
    _position = _target + (offset + drift * seconds) * decay;
    _velocity = (_velocity - SPRING_RATE * drift * seconds) * decay;

    if (std::abs(_position - _target) < REST_DISTANCE && std::abs(_velocity) < REST_SPEED) jumpTo(_target);
}

} // namespace fennimar

/*
 * Moves the channels of one target along a curve, play after play. The setup methods store
 * settings and return the tween for chaining; `advance` then calls `start` once the delay is over,
 * `show` for each step and `complete` after the last play. Callbacks and setters may end the
 * tween, so `isRunning` is asked again after they run.
 */
#include "platform/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fennimar {

namespace {

/// Keeps an endless tween of no length from spinning within one frame.
constexpr double SHORTEST_PLAY = 0.0001;

} // namespace

Tween::Tween(Object& target, double duration) : _target(&target), _duration(std::max(SHORTEST_PLAY, duration)) {}

Tween& Tween::add(Channel channel) {
    _channels.push_back(std::move(channel));
    return *this;
}

Tween& Tween::drive(double from, double to, Callback<double> apply) {
    return add({[from] { return from; }, std::move(apply), to});
}

Tween& Tween::ease(Easing easing) {
    _easing = easing;
    return *this;
}

// Overwrites the time, so it belongs before the first `advance`.
Tween& Tween::delay(double seconds) {
    _time = -std::max(0.0, seconds);
    return *this;
}

Tween& Tween::repeat(int plays, double pause) {
    _plays = plays;
    _pause = std::max(0.0, pause);
    return *this;
}

Tween& Tween::reverse() {
    _reverses = true;
    return *this;
}

Tween& Tween::onStart(Callback<> callback) {
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback<> callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onRepeat(Callback<> callback) {
    _onRepeat = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback<> callback) {
    _onComplete = std::move(callback);
    return *this;
}

double Tween::idleTime() const {
    return std::max(0.0, -_time);
}

double Tween::elapsed() const {
    return std::clamp(_time, 0.0, _duration);
}

void Tween::advance(double seconds) {
    _time += seconds;
    while (isRunning() && _time > 0) {
        if (!_started) start();
        const bool playEnds = _time >= _duration - TIME_TOLERANCE;
        show(playEnds ? 1 : _time / _duration);
        if (!playEnds || !isRunning()) break;
        // The count is at least 1 here, so it does not match `FOREVER`, which is 0.
        if (++_playsDone == _plays) return complete();
        // Carries the surplus over: with a duration of 1 and a pause of 0.5, a time of 1.2 becomes
        // -0.3, the rest of the pause.
        _time -= _duration + _pause;
        _onRepeat();
    }
    if (!_target) dispose();
}

void Tween::start() {
    _started = true;
    _onStart();
    if (!isRunning()) return;
    for (auto& channel : _channels) {
        channel.from = channel.read();
        if (channel.takesShorterArc) {
            // Shifts the start by whole turns. From 3 to -3 the remainder of -6 is about 0.283, so
            // it starts at -3.283, the same angle as 3, and turns only 0.283.
            channel.from = channel.to - std::remainder(channel.to - channel.from, 2 * std::numbers::pi);
        }
    }
}

void Tween::show(double ratio) {
    if (_reverses && _playsDone % 2 == 1) ratio = 1 - ratio;
    // The ends bypass the curve, so a play lands exactly on its values.
    const double progress = ratio == 0 || ratio == 1 ? ratio : _easing(ratio);
    // A setter may end the tween, which empties the list.
    for (std::size_t index = 0; index < _channels.size() && isRunning(); ++index) {
        const auto& channel = _channels[index];
        channel.write(std::lerp(channel.from, channel.to, progress));
    }
    if (isRunning()) _onUpdate();
}

void Tween::complete() {
    // Copied because `dispose` clears the callbacks.
    const auto onComplete = _onComplete;
    dispose();
    onComplete();
}

void Tween::onDispose() {
    _channels.clear();
    _onStart = _onUpdate = _onRepeat = _onComplete = nullptr;
    Animation::onDispose();
}

} // namespace fennimar

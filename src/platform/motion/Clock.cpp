/*
 * Advances tweens and timed calls, and works out how long the frame loop may sleep. Cancelling
 * only disposes an animation; its entry stays listed until `advance` sweeps it out, so the queries
 * have to pass over disposed ones.
 */
#include "platform/motion/Clock.h"

#include <algorithm>

namespace fennimar {

namespace {

class RepeatedCall : public Animation {
public:
    RepeatedCall(double interval, Callback<> call, int times)
        : _interval(std::max(0.0, interval)), _times(times), _call(*this, std::move(call)) {}

    void advance(double seconds) override {
        _time += seconds;
        // Catches up after a long frame: 2.5 seconds on an interval of 1 make two calls and leave
        // 0.5 for the next frame.
        while (_call && _time >= _interval - TIME_TOLERANCE) {
            _time -= _interval;
            // The copy lasts through the call even if the animation is disposed just below or by
            // the callback itself.
            const Callback<> call = _call;
            if (_times != FOREVER) {
                --_times;
                if (_times == 0) dispose();
            }
            call();
            // With no interval the time never falls, so the loop would not end; such a call runs
            // once a frame.
            if (_interval == 0) break;
        }
        if (!_call) dispose();
    }

    double idleTime() const override { return std::max(0.0, _interval - _time); }
    double elapsed() const override { return _time; }

private:
    double _interval;
    double _time = 0;
    int _times;
    HeldCallback<> _call;
};

bool isTweenOf(Animation* animation, const Object& target) {
    const auto* tween = as<Tween>(animation);
    return tween && !tween->isDisposed() && tween->target() == &target;
}

} // namespace

Tween& Clock::tween(Object& target, double seconds) {
    const auto tween = make<Tween>(target, seconds);
    _animations.emplace_back(tween);
    return *tween;
}

void Clock::removeTweens(const Object& target) {
    for (const auto& animation : _animations) {
        if (isTweenOf(animation, target)) animation->dispose();
    }
}

bool Clock::hasTweens(const Object& target) const {
    return std::ranges::any_of(_animations, [&](const auto& animation) { return isTweenOf(animation, target); });
}

Scheduled Clock::after(double seconds, Callback<> call) {
    return every(seconds, std::move(call), 1);
}

Scheduled Clock::every(double seconds, Callback<> call, int times) {
    return *_animations.emplace_back(make<RepeatedCall>(seconds, std::move(call), times));
}

void Clock::advance(double seconds) {
    _now += seconds;
    // Callbacks may add animations, which could move the list's storage during the loop. The copy
    // prevents that, and it also makes new ones wait for the next frame.
    const auto running = _animations;
    for (const auto& animation : running) {
        if (!animation->isDisposed()) animation->advance(seconds);
    }
    std::erase_if(_animations, [](const auto& animation) { return animation->isDisposed(); });
    dispatch(ENTER_FRAME, seconds);
}

std::optional<double> Clock::idleTime() const {
    if (hasListener(ENTER_FRAME)) return 0;
    std::optional<double> shortest;
    for (const auto& animation : _animations) {
        if (animation->isDisposed()) continue;
        const double idle = animation->idleTime();
        shortest = std::min(idle, shortest.value_or(idle));
    }
    return shortest;
}

void Clock::onDispose() {
    // Empties the list first, so that nothing set off by a disposal can alter what is being looped
    // over.
    for (const auto& animation : std::exchange(_animations, {})) animation->dispose();
    Single::onDispose();
}

} // namespace fennimar

#pragma once

#include <string_view>
#include <vector>

#include "platform/motion/Animation.h"
#include "platform/motion/Easing.h"
#include "platform/motion/Property.h"

namespace fennimar {

/// Moves numbers of one object from where they stand when it starts. It ends, silently, with that object.
///
///     clock().tween(*_card, 0.5).to(ALPHA, 0).ease(EASE_OUT).delay(0.2).onComplete(guarded(&Seat::turnDown));
class Tween : public Animation {
public:
    Tween(Object& target, double duration);

    /// Throws `std::bad_cast` when the target is not a `T`.
    template <class T>
    Tween& to(Property<T> property, double value) {
        return add(channelOf(property, value));
    }
    /// As `to`, for an angle in radians, which turns the shorter way round.
    template <class T>
    Tween& turnTo(Property<T> property, double angle) {
        Channel channel = channelOf(property, angle);
        channel.takesShorterArc = true;
        return add(std::move(channel));
    }
    /// For a number that is no property: `apply` gets it at every step.
    Tween& drive(double from, double to, Callback<double> apply);

    Tween& ease(Easing easing);
    Tween& ease(std::string_view name) { return ease(easingNamed(name)); }
    Tween& delay(double seconds);
    /// Plays `plays` times in all, or `FOREVER`, with a pause between one play and the next.
    Tween& repeat(int plays, double pause = 0);
    /// Every second play runs backwards.
    Tween& reverse();
    /// Plays out, rests, and plays back.
    Tween& thereAndBack(double pause = 0) { return repeat(2, pause).reverse(); }

    Tween& onStart(Callback<> callback);
    Tween& onUpdate(Callback<> callback);
    Tween& onRepeat(Callback<> callback);
    Tween& onComplete(Callback<> callback);

    Object* target() const { return _target; }
    double duration() const { return _duration; }

    void advance(double seconds) override;
    double idleTime() const override;
    double elapsed() const override;

protected:
    void onDispose() override;

private:
    struct Channel {
        std::function<double()> read;
        Callback<double> write;
        double to = 0;
        double from = 0;
        bool takesShorterArc = false;
    };

    template <class T>
    Channel channelOf(Property<T> property, double value) const {
        if (!_target) return {};
        T* object = &dynamic_cast<T&>(*_target);
        return {[=] { return (object->*property.get)(); }, [=](double step) { (object->*property.set)(step); }, value};
    }

    Tween& add(Channel channel);
    bool isRunning() const { return !isDisposed() && _target; }
    void start();
    void show(double ratio);
    void complete();

    Weak<Object> _target;
    double _duration;
    /// Negative during the delay and the pauses.
    double _time = 0;
    double _pause = 0;
    int _plays = 1;
    int _playsDone = 0;
    bool _reverses = false;
    bool _started = false;
    Easing _easing = LINEAR;
    std::vector<Channel> _channels;
    Callback<> _onStart;
    Callback<> _onUpdate;
    Callback<> _onRepeat;
    Callback<> _onComplete;
};

} // namespace fennimar

#pragma once

#include <optional>
#include <vector>

#include "platform/core/Instances.h"
#include "platform/motion/Tween.h"

namespace fennimar {

/// The time of everything on screen: tweens, delayed and repeated calls, and an event for each frame.
///
/// It moves only when the frame loop advances it, so it stands still in the background. What is put on it during a
/// frame first runs in the next.
class Clock : public Single<Clock> {
public:
    /// Raised after the animations, with the seconds that passed. A listener keeps the frame loop from sleeping.
    static constexpr Event<double> ENTER_FRAME{"enterFrame"};

    Tween& tween(Object& target, double seconds);
    /// Stops the target's tweens where they stand, without completing them.
    void removeTweens(const Object& target);
    bool hasTweens(const Object& target) const;

    /// After 0 seconds means in the next frame.
    Scheduled after(double seconds, Callback<> call);
    Scheduled every(double seconds, Callback<> call, int times = Animation::FOREVER);

    void advance(double seconds);
    /// The seconds that it has been advanced by.
    double now() const { return _now; }
    /// How long it can do without a frame; nothing when nothing is waiting.
    std::optional<double> idleTime() const;

protected:
    void onDispose() override;

private:
    std::vector<Ref<Animation>> _animations;
    double _now = 0;
};

inline Clock& clock() {
    return Clock::Instance();
}

} // namespace fennimar

/*
 * Defines the built-in curves and finds curves by name. The curves run from 0 to 1, the ease-out
 * ones being ease-in ones turned round, and registering a name again replaces its curve.
 */
#include "platform/motion/Easing.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/core/Instances.h"

namespace fennimar {

namespace {

/// Makes the "back" curves swing a tenth of the way past their end.
constexpr double OVERSHOOT = 1.70158;

double linear(double ratio) {
    return ratio;
}

double cubic(double ratio) {
    return ratio * ratio * ratio;
}

// Dips below zero before it rises: a ratio of 0.5 gives about -0.088.
double back(double ratio) {
    return ratio * ratio * ((OVERSHOOT + 1) * ratio - OVERSHOOT);
}

// Plays a curve from its far end: `cubic` gives 0.125 at 0.5, and its mirror 0.875.
template <Easing Curve>
double mirrored(double ratio) {
    return 1 - Curve(1 - ratio);
}

// Two half-size cubics that meet at 0.5: 0.25 gives 0.0625 and 0.75 gives 0.9375.
double cubicBothWays(double ratio) {
    return ratio < 0.5 ? cubic(2 * ratio) / 2 : 1 - cubic(2 - 2 * ratio) / 2;
}

struct Registry {
    std::map<std::string, Easing, std::less<>> easings{
        {"linear", LINEAR},         {"easeIn", EASE_IN},          {"easeOut", EASE_OUT},
        {"easeInOut", EASE_IN_OUT}, {"easeInBack", EASE_IN_BACK}, {"easeOutBack", EASE_OUT_BACK},
    };
};

} // namespace

const Easing LINEAR = linear;
const Easing EASE_IN = cubic;
const Easing EASE_OUT = mirrored<cubic>;
const Easing EASE_IN_OUT = cubicBothWays;
const Easing EASE_IN_BACK = back;
const Easing EASE_OUT_BACK = mirrored<back>;

void registerEasing(std::string_view name, Easing easing) {
    perRun<Registry>().easings[std::string(name)] = easing;
}

Easing easingNamed(std::string_view name) {
    const auto& easings = perRun<Registry>().easings;
    const auto found = easings.find(name);
    if (found == easings.end()) throw std::invalid_argument("There is no easing named " + std::string(name));
    return found->second;
}

} // namespace fennimar

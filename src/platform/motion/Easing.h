#pragma once

#include <string_view>

/// The curves that a tween may follow, and the registry in which they are found by name.
namespace fennimar {

/// Maps the share of a tween's time that has passed to the share of its way.
using Easing = double (*)(double ratio);

extern const Easing LINEAR;
extern const Easing EASE_IN;
extern const Easing EASE_OUT;
extern const Easing EASE_IN_OUT;
extern const Easing EASE_IN_BACK;
extern const Easing EASE_OUT_BACK;

void registerEasing(std::string_view name, Easing easing);
/// Throws `std::invalid_argument` for a name that is neither built in ("easeOut") nor registered.
Easing easingNamed(std::string_view name);

} // namespace fennimar

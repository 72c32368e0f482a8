#pragma once

#include <string_view>

/// The application's own easings.
namespace fennimar::CustomTransitions {

/// An ease-in that first pulls back by almost half the way.
inline constexpr std::string_view GLITCH_EASE_IN_BACK = "glitchEaseInBack";

/// Makes them known to `easingNamed`.
void registerAll();

} // namespace fennimar::CustomTransitions

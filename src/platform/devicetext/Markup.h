#pragma once

#include <string_view>

#include "platform/devicetext/StyledText.h"

namespace fennimar {

/// Reads the little HTML that chat lines use: `font color`, `b`, `u`, `a href`, `br` and character entities.
/// Nothing is an error: other tags are dropped, and a "<" or "&" that begins nothing stands for itself.
StyledText parseMarkup(std::string_view markup);

} // namespace fennimar

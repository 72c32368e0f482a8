#pragma once

#include <string_view>

#include "platform/core/Form.h"

namespace fennimar {

/// The arguments that a link of the form "scheme://?key=value&..." carries, with those of any address that a social
/// network has wrapped into it. What cannot be read is left out.
Form readLaunchLink(std::string_view link);

/// Decodes an argument. Unlike in percent-decoding, each "%E9" or "%u20AC" stands for a whole character, not a byte.
std::string unescape(std::string_view escaped);

} // namespace fennimar

#pragma once

#include <string_view>

#include "platform/core/Form.h"

namespace fennimar {

/// The arguments that a link of the form "scheme://?key=value&..." carries, with those of any address that a social
/// network has wrapped into it. What cannot be read is left out.
Form readLaunchLink(std::string_view link);

} // namespace fennimar

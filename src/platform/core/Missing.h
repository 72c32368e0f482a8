#pragma once

#include <functional>
#include <string_view>

/// Notice of a picture, string, font or sound that was asked for by name and is not there. The application carries on
/// without it; a test does not.
namespace fennimar {

using MissingSink = std::function<void(std::string_view kind, std::string_view name)>;

/// Sends the notices to the sink as well as to the diagnostics, and returns the sink that it replaces.
MissingSink setMissingSink(MissingSink sink);

///     reportMissing("picture", name);
void reportMissing(std::string_view kind, std::string_view name);

} // namespace fennimar

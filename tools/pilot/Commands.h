#pragma once

#include <string_view>

namespace fennimar {

class Pilot;

/// The commands, as the help lists them.
extern const std::string_view COMMAND_HELP;

/// Carries out one line of a script; an empty line or one that begins with "#" does nothing. Throws
/// `std::runtime_error` when the line is malformed or the command fails.
void obey(Pilot& pilot, std::string_view line);

} // namespace fennimar

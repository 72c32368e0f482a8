#pragma once

#include <string>

namespace fennimar {

/// The calls that led here, innermost first and one to a line, for a problem report. It names no folder of the device.
std::string callStack();

} // namespace fennimar

#pragma once

#include <string>
#include <vector>

namespace fennimar {

/// The family names of the fonts that the device had when this was first asked.
const std::vector<std::string>& installedFonts();

} // namespace fennimar

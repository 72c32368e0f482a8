#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake/Picture.h"

namespace fennimar::bake {

/// Reads every picture of an art folder, whose format art/README.md describes. An error names its sheet and picture.
std::vector<Picture> readArtFolder(const std::filesystem::path& folder);

} // namespace fennimar::bake

#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake/Picture.h"

namespace fennimar::bake {

class Cache;

/// Writes, for each source file, PNGs that show its pictures side by side with their names and sizes.
void writeContactSheets(const std::vector<Picture>& pictures, const Cache& cache, const std::filesystem::path& folder);

} // namespace fennimar::bake

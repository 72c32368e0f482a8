#pragma once

#include <vector>

#include "tools/bake/Picture.h"

namespace fennimar::bake {

class Cache;
class Output;

/// Writes the atlases at every scale, and the pictures that are files of their own.
void bakePictures(const std::vector<Picture>& pictures, const Cache& cache, Output& output);

/// Throws unless the atlases hold exactly the pictures of `catalogue`, naming those that differ.
void checkCatalogue(const std::vector<Picture>& pictures, const std::vector<std::string>& catalogue);

} // namespace fennimar::bake

#pragma once

#include "tools/bake/Picture.h"

namespace fennimar::bake {

/// Draws a picture at `scale` pixels to the unit. Throws, naming it, when it is faulty, needs a typeface that is not
/// installed, or comes out blank.
Bitmap rasterise(const Picture& picture, int scale);

} // namespace fennimar::bake

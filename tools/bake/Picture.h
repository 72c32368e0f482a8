#pragma once

#include <string>

#include "tools/bake/Bitmap.h"

namespace fennimar::bake {

/// One picture of the art folder, as a document that needs nothing else to be drawn.
struct Picture {
    /// With its folder: "main/common/Cross". For a picture outside the atlases, its path without ".png".
    std::string name;
    /// The atlas that holds it, as "folder/name"; empty for a picture that becomes a file of its own.
    std::string atlas;
    /// The source file, relative to the art folder and without ".svg".
    std::string sheet;
    /// In pixels at 1x.
    Size size;
    std::string svg;
    /// Whether the game turns it, so that it is drawn over the outline of what shows of it alone.
    bool turns = false;

    Size sizeAt(int scale) const { return {size.width * scale, size.height * scale}; }
};

} // namespace fennimar::bake

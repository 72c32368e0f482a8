#pragma once

#include <vector>

#include "tools/bake/Bitmap.h"

namespace fennimar::bake {

/// The longest side of a texture that every device can load.
constexpr int LARGEST_PAGE = 2048;

/// Where some of the boxes given to `pack` lie.
struct Page {
    struct Slot {
        std::size_t box = 0;
        Point corner;
    };

    Size size;
    std::vector<Slot> slots;
};

/// Lays boxes out on few and small pages, each with `margin` free pixels all round. A box must fit on the largest page.
std::vector<Page> pack(const std::vector<Size>& boxes, int margin);

} // namespace fennimar::bake

/*
 * Reads, writes and combines RGBA bitmaps through libpng's simplified interface, whose errors are
 * passed on with the file's name.
 */
#include "tools/bake/Bitmap.h"

#include <algorithm>

#include <png.h>

#include "tools/bake/Support.h"

namespace fennimar::bake {

Bitmap::Bitmap(Size size, Pixel fill)
    : _size(size), _pixels(static_cast<std::size_t>(size.width * size.height), fill) {}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) fail("{}: {}", file.string(), image.message);
    // Set between the two reading calls, this makes libpng convert whatever the file holds to four
    // bytes a pixel, the layout of Pixel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap({static_cast<int>(image.width), static_cast<int>(image.height)});
    if (!png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr))
        fail("{}: {}", file.string(), image.message);
    return bitmap;
}

void Bitmap::save(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    image.width = static_cast<png_uint_32>(_size.width);
    image.height = static_cast<png_uint_32>(_size.height);
    if (!png_image_write_to_file(&image, file.c_str(), 0, _pixels.data(), 0, nullptr))
        fail("{}: {}", file.string(), image.message);
}

// Coordinates outside the source are clamped to its nearest edge pixel: a source of 2 by 1 with an
// extrusion of 1 fills 4 by 3. Nothing is checked against the target, so `corner` needs that much
// room on every side.
void Bitmap::paste(const Bitmap& source, Point corner, int extrusion) {
    const auto [width, height] = source.size();
    for (int y = -extrusion; y < height + extrusion; ++y)
        for (int x = -extrusion; x < width + extrusion; ++x)
            at(corner.x + x, corner.y + y) = source.at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

} // namespace fennimar::bake

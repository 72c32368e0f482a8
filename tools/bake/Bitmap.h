#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace fennimar::bake {

struct Size {
    int width = 0;
    int height = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

/// One pixel with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels that is read from and written to PNG files.
class Bitmap {
public:
    explicit Bitmap(Size size, Pixel fill = {});

    static Bitmap load(const std::filesystem::path& file);
    void save(const std::filesystem::path& file) const;

    Size size() const { return _size; }
    Pixel& at(int x, int y) { return _pixels[index(x, y)]; }
    const Pixel& at(int x, int y) const { return _pixels[index(x, y)]; }

    /// Copies `source` to `corner` and repeats its outermost pixels `extrusion` times all round it.
    void paste(const Bitmap& source, Point corner, int extrusion = 0);

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * _size.width + x; }

    Size _size;
    std::vector<Pixel> _pixels;
};

} // namespace fennimar::bake

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"

namespace fennimar {

/// Pixels in memory. It is a plain value, and may be made on any thread.
class Bitmap {
public:
    /// The colours are multiplied by alpha.
    struct Pixel {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        std::uint8_t alpha = 0;

        bool operator==(const Pixel&) const = default;
    };

    static constexpr int LARGEST_DECODED_SIDE = 4096;

    Bitmap() = default;
    /// Clear, or black when it is not transparent.
    Bitmap(int width, int height, bool transparent = true);
    /// From rows of 0xAARRGGBB words, already multiplied by alpha, that begin `stride` bytes apart.
    static Bitmap fromArgb(const void* words, int width, int height, int stride);

    /// Nothing for what is not a readable PNG or JPEG, or claims a longer side than `largestSide`.
    static std::optional<Bitmap> decode(std::string_view bytes, int largestSide = LARGEST_DECODED_SIDE);
    /// Both throw `std::runtime_error` when the bitmap cannot be encoded, as an empty one cannot.
    std::string encodePng() const;
    std::string encodeJpeg(int quality = 80) const;

    int width() const { return _width; }
    int height() const { return _height; }
    Size size() const { return {static_cast<double>(_width), static_cast<double>(_height)}; }
    bool isEmpty() const { return _pixels.empty(); }
    /// False when every pixel is known to be opaque.
    bool isTransparent() const { return _transparent; }

    /// Clear outside the bitmap.
    Pixel pixel(int x, int y) const;
    /// As seen over black.
    Rgb colourAt(int x, int y) const;
    void fill(const Rect& area, Rgb colour, double alpha = 1);
    /// Resampled, each new pixel being the mean of those that it covers.
    Bitmap resized(int width, int height) const;

    /// Row by row from the top.
    Pixel* data() { return _pixels.data(); }
    const Pixel* data() const { return _pixels.data(); }

private:
    int _width = 0;
    int _height = 0;
    bool _transparent = true;
    std::vector<Pixel> _pixels;
};

} // namespace fennimar

#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Polygon.h"

namespace fennimar {

class GpuTexture;

/// Whether a page is always read through mipmaps; otherwise only a picture shown at under half its size is.
enum class MipMaps { OFF, ON };
/// What a page keeps of its pixels: all four channels, or only the alpha of pictures that are white throughout, such
/// as a bitmap font's glyphs, in a quarter of the memory.
enum class Channels { COLOUR, ALPHA };

/// The pixels behind one or many textures. They stay here until the page is first drawn, and then move to the GPU.
class TexturePage {
public:
    explicit TexturePage(Bitmap pixels, MipMaps mipMaps = MipMaps::OFF, Channels channels = Channels::COLOUR)
        : _size(pixels.size()),
          _opaque(!pixels.isTransparent()),
          _mipMaps(mipMaps),
          _channels(channels),
          _serial(nextSerial()) {
        if (channels == Channels::COLOUR) {
            if (!_opaque) findVisibleCells(pixels);
            _pixels = std::move(pixels);
            return;
        }
        _alpha.reserve(static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height()));
        const Bitmap::Pixel* pixel = pixels.data();
        for (std::size_t left = _alpha.capacity(); left > 0; --left) _alpha.push_back((pixel++)->alpha);
    }

    /// In pixels.
    Size size() const { return _size; }
    bool isOpaque() const { return _opaque; }
    MipMaps mipMaps() const { return _mipMaps; }
    Channels channels() const { return _channels; }
    /// Tells this page from every other of the run, also one that comes to stand where a freed one stood.
    std::uint64_t serial() const { return _serial; }
    /// Whether any pixel shows in a part of the page, given in fractions of its size, or in the texel beyond it that
    /// smoothing reaches. True where it cannot be known: a page that has been drawn into.
    bool showsIn(const Rect& part) const;
    /// The corners of the cells of a part of the page, in fractions of its size, whose pixels or the texel beyond them
    /// show anything, each cut to the part: their convex hull holds all that the part shows. Empty where nothing
    /// shows; none where that cannot be known. The last few parts asked for are kept.
    std::optional<std::vector<Point>> shownCorners(const Rect& part) const;
    /// Keeps the outline of the picture at those pixels of the page, in the page's pixels: a convex polygon outside
    /// which the picture shows nothing, even smoothed, as the art's baking finds for a picture that turns. A page read
    /// through mipmaps keeps none, since a picture reaches further so.
    void addOutline(const Rect& pixels, const Polygon& outline);
    /// The outline found for the picture over a part of the page, in fractions of its size; none where none was.
    const Polygon* outlineOf(const Rect& part) const;
    /// Whether any pixel along the edges of a part of the page, given in its pixels, or just beyond them, where
    /// smoothing reaches, shows. True where that cannot be known: once the pixels have gone to the driver.
    bool showsAlongEdgesOf(const Rect& pixels) const;

private:
    friend class Gpu;

    // Pages are made on the decoding workers too.
    /// The side, in pixels, of the cells in which the page keeps whether any of its pixels shows.
    static constexpr int CELL = 8;

    void findVisibleCells(const Bitmap& pixels);
    /// Once the page has been drawn into.
    void forgetWhatShows() {
        _visibleCells.clear();
        _shownCorners.clear();
        _outlines.clear();
    }

    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }

    Size _size;
    bool _opaque;
    MipMaps _mipMaps;
    Channels _channels;
    std::uint64_t _serial;
    Bitmap _pixels;
    std::vector<std::uint8_t> _alpha;
    /// Row by row, whether each cell shows anything; empty where that is not known.
    std::vector<bool> _visibleCells;
    int _cellColumns = 0;
    /// Parts asked for lately, with their corners; only the thread that draws asks.
    mutable std::vector<std::pair<Rect, std::vector<Point>>> _shownCorners;
    /// The outlines found, by the part of the page that each picture covers.
    std::vector<std::pair<Rect, Polygon>> _outlines;
    std::shared_ptr<GpuTexture> _uploaded;
};

} // namespace fennimar

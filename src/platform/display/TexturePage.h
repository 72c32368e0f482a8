#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/display/Bitmap.h"

namespace fennimar {

class GpuTexture;

/// Whether a page is always read through mipmaps; otherwise only a picture shown at under half its size is.
enum class MipMaps { OFF, ON };

/// The pixels behind one or many textures. They stay here until the page is first drawn, and then move to the GPU.
class TexturePage {
public:
    explicit TexturePage(Bitmap pixels, MipMaps mipMaps = MipMaps::OFF)
        : _size(pixels.size()),
          _opaque(!pixels.isTransparent()),
          _mipMaps(mipMaps),
          _serial(nextSerial()),
          _pixels(std::move(pixels)) {}

    /// In pixels.
    Size size() const { return _size; }
    bool isOpaque() const { return _opaque; }
    MipMaps mipMaps() const { return _mipMaps; }
    /// Tells this page from every other of the run, also one that comes to stand where a freed one stood.
    std::uint64_t serial() const { return _serial; }

private:
    friend class Gpu;

    // Pages are made on the decoding workers too.
    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }

    Size _size;
    bool _opaque;
    MipMaps _mipMaps;
    std::uint64_t _serial;
    Bitmap _pixels;
    std::shared_ptr<GpuTexture> _uploaded;
};

} // namespace fennimar

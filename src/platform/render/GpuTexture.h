#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/TexturePage.h"
#include "platform/render/DrawList.h"

namespace fennimar {

/// The pixels of a texture page, in the OpenGL context.
class GpuTexture {
public:
    /// It counts itself in `liveCount`, and takes the counter's end for the end of the context. With `MipMaps::ON`
    /// the mipmaps are made at once, from the pixels given.
    GpuTexture(const Bitmap& pixels, MipMaps mipMaps, const std::shared_ptr<int>& liveCount);
    /// Of one channel, alpha, that the program reads as white.
    GpuTexture(std::span<const std::uint8_t> alpha, Size size, MipMaps mipMaps, const std::shared_ptr<int>& liveCount);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    unsigned id() const { return _id; }
    /// To the active texture unit. Mipmaps not yet made are made by the driver when they are first asked for.
    void bind(Sampling sampling);

    /// The next smaller mipmap level of pixels of `channels` bytes each: half as wide and high, down to one pixel,
    /// each pixel the mean of four, where an odd last column or row is left out.
    static std::vector<std::uint8_t> halved(std::span<const std::uint8_t> pixels, Size size, int channels);

private:
    GpuTexture(unsigned format, Size size, std::span<const std::uint8_t> pixels, MipMaps mipMaps,
               const std::shared_ptr<int>& liveCount);
    bool makeMipMaps();
    /// Each level below the first, made from the first.
    void uploadMipMaps(std::span<const std::uint8_t> pixels);

    unsigned _id = 0;
    unsigned _format = 0;
    Size _size;
    std::optional<Sampling> _sampling;
    std::optional<bool> _hasMipMaps;
    std::weak_ptr<int> _liveCount;
};

} // namespace fennimar

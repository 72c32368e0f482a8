#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/render/DrawList.h"

namespace fennimar {

/// The pixels of a texture page, in the OpenGL context.
class GpuTexture {
public:
    /// It counts itself in `liveCount`, and takes the counter's end for the end of the context.
    GpuTexture(const Bitmap& pixels, const std::shared_ptr<int>& liveCount);
    /// Of one channel, alpha, that the program reads as white.
    GpuTexture(std::span<const std::uint8_t> alpha, Size size, const std::shared_ptr<int>& liveCount);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    unsigned id() const { return _id; }
    /// To the active texture unit. The mipmaps are made when they are first asked for.
    void bind(Sampling sampling);

private:
    GpuTexture(unsigned format, Size size, const void* data, const std::shared_ptr<int>& liveCount);
    bool makeMipMaps();

    unsigned _id = 0;
    std::optional<Sampling> _sampling;
    std::optional<bool> _hasMipMaps;
    std::weak_ptr<int> _liveCount;
};

} // namespace fennimar

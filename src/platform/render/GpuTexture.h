#pragma once

#include <memory>

#include "platform/display/TexturePage.h"

namespace fennimar {

/// The pixels of a texture page, in the OpenGL context.
class GpuTexture {
public:
    /// It counts itself in `liveCount`, and takes the counter's end for the end of the context.
    GpuTexture(const Bitmap& pixels, MipMaps mipMaps, const std::shared_ptr<int>& liveCount);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    unsigned id() const { return _id; }
    /// To the active texture unit.
    void bind(bool smoothing);

private:
    void setSmoothing(bool smoothing);

    unsigned _id = 0;
    bool _hasMipMaps;
    bool _smoothing = true;
    std::weak_ptr<int> _liveCount;
};

} // namespace fennimar

#include "platform/render/GpuTexture.h"

#include <utility>

#include <GLES2/gl2.h>

#include "platform/core/Numbers.h"

namespace fennimar {

GpuTexture::GpuTexture(const Bitmap& pixels, const std::shared_ptr<int>& liveCount)
    : GpuTexture(GL_RGBA, pixels.size(), pixels.data(), liveCount) {}

GpuTexture::GpuTexture(std::span<const std::uint8_t> alpha, Size size, const std::shared_ptr<int>& liveCount)
    : GpuTexture(GL_ALPHA, size, alpha.data(), liveCount) {}

GpuTexture::GpuTexture(unsigned format, Size size, const void* data, const std::shared_ptr<int>& liveCount)
    : _liveCount(liveCount) {
    ++*liveCount;
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of one channel need not be a multiple of four bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), toInteger(size.width), toInteger(size.height), 0, format,
                 GL_UNSIGNED_BYTE, data);
    bind(Sampling::SMOOTH);
}

GpuTexture::~GpuTexture() {
    if (const auto liveCount = _liveCount.lock()) {
        --*liveCount;
        glDeleteTextures(1, &_id);
    }
}

void GpuTexture::bind(Sampling sampling) {
    glBindTexture(GL_TEXTURE_2D, _id);
    if (std::exchange(_sampling, sampling) == sampling) return;
    const GLint filter = sampling == Sampling::NEAREST ? GL_NEAREST : GL_LINEAR;
    const bool usesMipMaps = sampling == Sampling::MIP_MAPPED && makeMipMaps();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesMipMaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
}

bool GpuTexture::makeMipMaps() {
    if (!_hasMipMaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // A driver may refuse sides that are not powers of two.
        _hasMipMaps = glGetError() == GL_NO_ERROR;
    }
    return *_hasMipMaps;
}

} // namespace fennimar

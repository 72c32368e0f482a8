#include "platform/render/GpuTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <GLES2/gl2.h>

#include "platform/core/Numbers.h"

namespace fennimar {

namespace {

bool isPowerOfTwo(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

/// Whether the driver samples mipmaps of a texture of this size. OpenGL ES 2 itself has them only for sides that are
/// powers of two.
bool takesMipMaps(Size size) {
    if (isPowerOfTwo(toInteger(size.width)) && isPowerOfTwo(toInteger(size.height))) return true;
    static const bool anySize = [] {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return (version && std::strncmp(version, "OpenGL ES 2", 11) != 0) ||
               (extensions && std::strstr(extensions, "GL_OES_texture_npot"));
    }();
    return anySize;
}

/// As `GpuTexture::halved`, for pixels of this many bytes.
template <std::size_t CHANNELS>
std::vector<std::uint8_t> halvedOf(std::span<const std::uint8_t> pixels, Size size) {
    const auto width = static_cast<std::size_t>(size.width);
    const auto height = static_cast<std::size_t>(size.height);
    const std::size_t halfWidth = std::max<std::size_t>(1, width / 2);
    const std::size_t halfHeight = std::max<std::size_t>(1, height / 2);
    const std::size_t right = width > 1 ? CHANNELS : 0;
    std::vector<std::uint8_t> half(halfWidth * halfHeight * CHANNELS);
    std::uint8_t* out = half.data();
    for (std::size_t y = 0; y < halfHeight; ++y) {
        const std::uint8_t* top = pixels.data() + 2 * y * width * CHANNELS;
        const std::uint8_t* bottom = height > 1 ? top + width * CHANNELS : top;
        for (std::size_t x = 0; x < halfWidth; ++x, top += 2 * CHANNELS, bottom += 2 * CHANNELS) {
            for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
                const unsigned sum = top[channel] + top[channel + right] + bottom[channel] + bottom[channel + right];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::span<const std::uint8_t> bytesOf(const Bitmap& pixels) {
    return {reinterpret_cast<const std::uint8_t*>(pixels.data()),
            static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height()) * 4};
}

} // namespace

GpuTexture::GpuTexture(const Bitmap& pixels, MipMaps mipMaps, const std::shared_ptr<int>& liveCount)
    : GpuTexture(GL_RGBA, pixels.size(), bytesOf(pixels), mipMaps, liveCount) {}

GpuTexture::GpuTexture(std::span<const std::uint8_t> alpha, Size size, MipMaps mipMaps,
                       const std::shared_ptr<int>& liveCount)
    : GpuTexture(GL_ALPHA, size, alpha, mipMaps, liveCount) {}

GpuTexture::GpuTexture(unsigned format, Size size, std::span<const std::uint8_t> pixels, MipMaps mipMaps,
                       const std::shared_ptr<int>& liveCount)
    : _format(format), _size(size), _liveCount(liveCount) {
    ++*liveCount;
    if (mipMaps == MipMaps::ON) _hasMipMaps = takesMipMaps(size);
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // So told, the driver keeps room for all the levels from the start.
    if (_hasMipMaps == true) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    // Rows of one channel need not be a multiple of four bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), toInteger(size.width), toInteger(size.height), 0, format,
                 GL_UNSIGNED_BYTE, pixels.data());
    if (_hasMipMaps == true) uploadMipMaps(pixels);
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

// The driver makes them too, but a software driver first compiles a program for each kind of texture, which held a
// frame up for a tenth of a second the first time that cards were dealt.
void GpuTexture::uploadMipMaps(std::span<const std::uint8_t> pixels) {
    const int channels = _format == GL_RGBA ? 4 : 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> level;
    Size size = _size;
    for (GLint index = 1; size.width > 1 || size.height > 1; ++index) {
        level = halved(pixels, size, channels);
        pixels = level;
        size = {std::max(1.0, std::floor(size.width / 2)), std::max(1.0, std::floor(size.height / 2))};
        glTexImage2D(GL_TEXTURE_2D, index, static_cast<GLint>(_format), toInteger(size.width), toInteger(size.height),
                     0, _format, GL_UNSIGNED_BYTE, level.data());
    }
}

std::vector<std::uint8_t> GpuTexture::halved(std::span<const std::uint8_t> pixels, Size size, int channels) {
    return channels == 4 ? halvedOf<4>(pixels, size) : halvedOf<1>(pixels, size);
}

} // namespace fennimar

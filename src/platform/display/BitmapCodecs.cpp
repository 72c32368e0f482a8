/*
 * Turns PNG and JPEG bytes into bitmaps and back by way of SDL_image. Decoding reads signature and
 * size from the raw bytes first, and only an accepted file reaches the decoder; the pixels are
 * then copied into the bitmap and multiplied by their alpha. Encoding works on a copy, undoes that
 * multiplication for PNG, and collects the output in a string through a stream of its own. Both
 * directions call `loadCodecs` before they use SDL_image.
 */
#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/display/Bitmap.h"

namespace fennimar {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The length is spelled out because the literal contains zero bytes, at which a plain C string
// would end. The 16 bytes are the 8 of the signature, 4 of the first chunk's length and its name,
// so the width follows at 16 and the height at 20.
constexpr std::string_view PNG_SIGNATURE{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";
// 67,108,864 bytes, so a length that passes this limit also fits the `int` that SDL's memory
// stream takes.
constexpr std::size_t LARGEST_FILE = 64 << 20;
constexpr int PIXEL_SIZE = sizeof(Bitmap::Pixel);

/// The decoders set themselves up on first use, which is not safe on several threads at once.
void loadCodecs() {
    static std::once_flag loaded;
    std::call_once(loaded, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Big-endian; bytes beyond the end read as 0.
std::uint32_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t number = 0;
    for (std::size_t at = offset; at < offset + length; ++at) {
        // The cast comes first because `char` may be signed, and 0xFF would then widen to a number
        // with all its upper bits set. The bytes 01 2C give 0x012C, which is 300.
        number = number << 8 | (at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0);
    }
    return number;
}

/// From the frame header, which is found by stepping over the segments before it.
std::optional<std::uint32_t> longerJpegSide(std::string_view bytes) {
    // Each round starts on the 0xFF that opens a marker. Past the end `numberAt` gives 0, so a
    // file that is cut short ends the loop.
    for (std::size_t at = JPEG_SIGNATURE.size(); numberAt(bytes, at, 1) == 0xFF;) {
        const auto marker = numberAt(bytes, at + 1, 1);
        const bool isTable = marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDD;
        const bool isNote = (marker & 0xF0) == 0xE0 || marker == 0xFE;
        if (marker == 0xFF) {
            // A marker may be preceded by extra 0xFF bytes, which are skipped one at a time.
            ++at;
        } else if (isTable || isNote) {
            // The stored length counts its own two bytes but not the two of the marker: a length
            // of 16 moves on by 18.
            at += 2 + numberAt(bytes, at + 2, 2);
        } else if ((marker & 0xF0) == 0xC0) {
            // C4 and CC share these upper bits but were taken as tables above. After the marker
            // come a length of two bytes and a precision of one, so the height is at 5 and the
            // width at 7.
            return std::max(numberAt(bytes, at + 5, 2), numberAt(bytes, at + 7, 2));
        } else {
            break;
        }
    }
    return std::nullopt;
}

/// The decoder does not notice the end of its input, and would read on through whatever its buffers hold.
bool reachesLastChunk(std::string_view png) {
    constexpr std::size_t FIRST_CHUNK = 8;
    constexpr std::size_t FRAMING = 12;
    // A chunk is a length, a name, its data and a checksum, 12 bytes besides the data. The first
    // one, with 13 bytes of data at offset 8, leads to the next at 33.
    for (std::size_t at = FIRST_CHUNK; at + FRAMING <= png.size(); at += FRAMING + numberAt(png, at, 4)) {
        if (png.substr(at + 4, 4) == "IEND") return numberAt(png, at, 4) == 0;
    }
    return false;
}

/// What the file claims, read before any memory is set aside for its pixels.
std::optional<std::uint32_t> longerSide(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE) && reachesLastChunk(bytes))
        return std::max(numberAt(bytes, 16, 4), numberAt(bytes, 20, 4));
    if (bytes.starts_with(JPEG_SIGNATURE)) return longerJpegSide(bytes);
    return std::nullopt;
}

/// Tells whether any pixel is not opaque.
bool multiplyByAlpha(Bitmap::Pixel* pixel, const Bitmap::Pixel* end) {
    bool transparent = false;
    for (; pixel != end; ++pixel) {
        const int alpha = pixel->alpha;
        if (alpha == 255) continue;
        transparent = true;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 becomes 101, where bare
        // division would give 100.
        pixel->red = static_cast<std::uint8_t>((pixel->red * alpha + 127) / 255);
        pixel->green = static_cast<std::uint8_t>((pixel->green * alpha + 127) / 255);
        pixel->blue = static_cast<std::uint8_t>((pixel->blue * alpha + 127) / 255);
    }
    return transparent;
}

void divideByAlpha(Bitmap::Pixel& pixel) {
    // Alpha 0 would divide by zero, and at 255 the colours are already right.
    if (pixel.alpha == 0 || pixel.alpha == 255) return;
    // Half of alpha is added to round: 101 at alpha 128 comes back as 201. The limit of 255
    // matters for a channel that is greater than its alpha.
    for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
        *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.alpha / 2) / pixel.alpha));
    }
}

/// A surface over the bitmap's own pixels.
Surface viewOf(Bitmap& bitmap) {
    // The surface borrows the pixels, so the bitmap must outlive it, and freeing the surface
    // leaves them in place. Rows follow each other without padding.
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.data(), bitmap.width(), bitmap.height(), 8 * PIXEL_SIZE,
                                               bitmap.width() * PIXEL_SIZE, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// `save` returns 0 on success, as SDL_image's writers do. After a failure the exception discards
// whatever was written so far.
template <class Save>
std::string encode(Bitmap bitmap, Save save) {
    loadCodecs();
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // Output is only ever appended, so the position is the length of the string, whatever offset
    // is asked for.
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    const Surface surface = viewOf(bitmap);
    if (bitmap.isEmpty() || !surface || save(surface.get(), &sink) != 0) {
        throw std::runtime_error("The picture cannot be encoded");
    }
    return bytes;
}

} // namespace

Bitmap Bitmap::fromArgb(const void* words, int width, int height, int stride) {
    Bitmap bitmap(width, height);
    if (bitmap.isEmpty()) return bitmap;
    // ARGB8888 describes a whole 32-bit word, whose bytes lie in the machine's order; RGBA32 is
    // red, green, blue, alpha in memory on any machine.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, words, stride, SDL_PIXELFORMAT_RGBA32, bitmap.data(),
                      width * PIXEL_SIZE);
    return bitmap;
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, int largestSide) {
    const auto side = longerSide(bytes);
    // `std::cmp_greater` compares the values themselves. With a plain `>`, a negative limit would
    // turn into a huge unsigned number and let everything through.
    if (!side || std::cmp_greater(*side, largestSide) || bytes.size() > LARGEST_FILE) return std::nullopt;

    loadCodecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const auto load = bytes.starts_with(PNG_SIGNATURE) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    const Surface decoded(load(stream.get()), SDL_FreeSurface);
    if (!decoded) return std::nullopt;

    Bitmap bitmap(decoded->w, decoded->h);
    // Without this the blit would blend a picture that has alpha into the empty bitmap instead of
    // copying its four channels.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(bitmap).get(), nullptr) != 0) return std::nullopt;
    bitmap._transparent = multiplyByAlpha(bitmap.data(), bitmap.data() + bitmap._pixels.size());
    return bitmap;
}

std::string Bitmap::encodePng() const {
    Bitmap straight = *this;
    if (_transparent) std::ranges::for_each(straight._pixels, divideByAlpha);
    // The 0 tells SDL_image not to close the stream, which lives on the stack of `encode` and has
    // no close function.
    return encode(std::move(straight),
                  [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::encodeJpeg(int quality) const {
    return encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

} // namespace fennimar

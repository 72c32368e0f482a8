/*
 * Renders a picture's SVG text through librsvg and Cairo into a bitmap with straight alpha. The
 * typefaces it names are checked first, then the document is drawn into a plain pixel buffer. That
 * buffer is tested for being blank and converted pixel by pixel. Every failure throws with the
 * picture's name.
 */
#include "tools/bake/Rasteriser.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include "tools/bake/Support.h"

namespace fennimar::bake {
namespace {

// Listing returns only fonts that match the pattern, whereas fontconfig's matching would offer a
// substitute. The null configuration means the current one.
bool isInstalled(const std::string& family) {
    const auto pattern = own(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    const auto fields = own(FcObjectSetCreate(), FcObjectSetDestroy);
    FcObjectSetAdd(fields.get(), FC_FAMILY);
    const auto fonts = own(FcFontList(nullptr, pattern.get(), fields.get()), FcFontSetDestroy);
    return fonts && fonts->nfont > 0;
}

/// The text engine would silently put another typeface in the place of a missing one.
void requireTypefaces(const Picture& picture) {
    constexpr std::string_view ATTRIBUTE = "font-family=\"";
    for (auto at = picture.svg.find(ATTRIBUTE); at != std::string::npos; at = picture.svg.find(ATTRIBUTE, at)) {
        at += ATTRIBUTE.size();
        // The whole value between the quotes is looked up as one family, so a list of alternatives
        // would count as a single name.
        const std::string family = picture.svg.substr(at, picture.svg.find('"', at) - at);
        if (!isInstalled(family)) fail("{}: the typeface \"{}\" is not installed", picture.name, family);
    }
}

// Cairo stores colours multiplied by their alpha, with alpha in the top byte; this divides it out
// again. Half the alpha is added for rounding: a channel of 64 at alpha 128 gives (64 * 255 + 64)
// / 128 = 128. Alpha 0 has no colour to recover and would divide by zero.
Pixel straighten(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24U;
    if (alpha == 0) return {};
    const auto channel = [&](unsigned shift) {
        return static_cast<std::uint8_t>(std::min(255U, ((premultiplied >> shift & 0xFFU) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

void draw(const Picture& picture, int scale, cairo_surface_t* surface) {
    const auto context = own(cairo_create(surface), cairo_destroy);
    // From here on one unit covers `scale` pixels, which is why the viewport below keeps the 1x
    // size.
    cairo_scale(context.get(), scale, scale);
    const auto stream =
        own(g_memory_input_stream_new_from_data(picture.svg.data(), std::ssize(picture.svg), nullptr), g_object_unref);
    // A document may only show images that lie beside or below it, and the flags are in the system's folders.
    const auto base = own(g_file_new_for_path("/picture.svg"), g_object_unref);
    GError* error = nullptr;
    const auto document =
        own(rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
            g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.size.width),
                                 static_cast<double>(picture.size.height)};
    // Rendering is skipped when loading failed, so `error` is set by just one of the two calls.
    // Its message is formatted before its owner frees it.
    if (!document || !rsvg_handle_render_document(document.get(), context.get(), &viewport, &error))
        fail("{}: {}", picture.name, own(error, g_error_free)->message);
}

} // namespace

Bitmap rasterise(const Picture& picture, int scale) {
    requireTypefaces(picture);
    const auto [width, height] = picture.sizeAt(scale);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    // The surface draws straight into `pixels`, which starts out as transparent zeros. It is
    // destroyed at the end of this statement, before the buffer is read.
    draw(picture, scale,
         own(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                                 width, height, width * 4),
             cairo_surface_destroy)
             .get());
    // With premultiplied colours a fully clear pixel is zero in all its bytes, so one comparison
    // is enough.
    if (std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel == 0; }))
        fail("{}: it is blank", picture.name);

    Bitmap bitmap({width, height});
    auto pixel = pixels.begin();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.at(x, y) = straighten(*pixel++);
    return bitmap;
}

} // namespace fennimar::bake

/*
 * Turns draw lists into OpenGL ES calls that draw into a page's texture, a bitmap or the surface.
 * The drawing methods choose a target and a backdrop and call `execute`, which clears what the
 * list leaves uncovered and then, batch by batch in order, sets the state, binds the pages, picks
 * a program and draws the quads. Pages become textures on first use, whether drawn from or into.
 * Once a `Framebuffer` is gone, drawing and reading go to the surface again.
 */
#include "platform/render/Gpu.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <GLES3/gl3.h>

#include "platform/core/Numbers.h"
#include "platform/display/TexturePage.h"
#include "platform/render/GpuTexture.h"

namespace fennimar {

namespace {

/// As many as 16-bit indexes can reach.
constexpr std::size_t MOST_VERTICES = 1 << 16;

/// While it lives, drawing goes into a texture.
class Framebuffer {
public:
    // It does not own the texture, which must outlive it, and its end restores no earlier binding,
    // so two must not live at once.
    explicit Framebuffer(const GpuTexture& texture) {
        glGenFramebuffers(1, &_id);
        glBindFramebuffer(GL_FRAMEBUFFER, _id);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer() {
        // What was drawn goes to the driver now: left waiting, a software driver waited for it at each later draw
        // from the texture.
        glFlush();
        // Deleting the bound framebuffer makes OpenGL bind framebuffer 0 again, which
        // `drawOnSurface` and `readSurface` count on, as they bind nothing themselves.
        glDeleteFramebuffers(1, &_id);
    }

private:
    GLuint _id = 0;
};

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void setScissor(const Rect& area) {
    glScissor(toInteger(area.x), toInteger(area.y), toInteger(area.width), toInteger(area.height));
}

} // namespace

Gpu::Gpu() {
    if (!glGetString(GL_VERSION))
        throw std::runtime_error("There is no OpenGL ES 2 context: install a graphics driver.");
    programFor({.textured = true});
    // Two triangles to a quad, 0 1 2 and 2 1 3, then 4 5 6 and 6 5 7 for the next. The 65,536
    // vertices make 16,384 quads and 98,304 indexes.
    for (std::size_t first = 0; first < MOST_VERTICES; first += 4) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) _indexes.push_back(static_cast<std::uint16_t>(first + corner));
    }
    for (const auto attribute : {Program::POSITION, Program::SOURCE, Program::COLOUR})
        glEnableVertexAttribArray(attribute);
    // This takes colours to be multiplied by their alpha already, so the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    _readsBgra = extensions && std::string_view(extensions).find("GL_EXT_read_format_bgra") != std::string_view::npos;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    _packsRows = std::string_view(version).starts_with("OpenGL ES 3");
}

void Gpu::drawOnSurface(const DrawList& list, Rows rows) {
    execute(list, Backdrop::BLACK, rows);
    // So that the driver begins while the frame's own work goes on.
    glFlush();
}

Bitmap Gpu::drawIntoBitmap(const DrawList& list) {
    Bitmap bitmap(toInteger(list.target().width), toInteger(list.target().height), false);
    // The bitmap gives the texture its size and later receives the pixels. The texture is declared
    // before the framebuffer, so that it is destroyed after it.
    const GpuTexture texture(bitmap, MipMaps::OFF, _textureCount);
    const Framebuffer framebuffer(texture);
    execute(list, Backdrop::BLACK, Rows::DOWNWARDS);
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    return bitmap;
}

// The list must not draw from this same page, since OpenGL leaves reading a texture while drawing
// into it undefined; a blur therefore goes by way of a second page.
void Gpu::drawInto(TexturePage& page, const DrawList& list) {
    page.forgetWhatShows();
    const Framebuffer framebuffer(uploaded(page));
    execute(list, Backdrop::CLEAR, Rows::DOWNWARDS);
}

void Gpu::drawInto(TexturePage& page, std::span<const DrawList> lists) {
    page.forgetWhatShows();
    const Framebuffer framebuffer(uploaded(page));
    for (const DrawList& list : lists) execute(list, Backdrop::CLEAR, Rows::DOWNWARDS);
}

void Gpu::drawIntoKept(TexturePage& page, const DrawList& list) {
    page.forgetWhatShows();
    const Framebuffer framebuffer(uploaded(page));
    execute(list, Backdrop::BLACK, Rows::DOWNWARDS);
}

void Gpu::copyToSurface(TexturePage& page, Rows rows) {
    DrawList list(page.size());
    // Pixels map one to one, so nothing needs smoothing, and as the quad counts as opaque, no
    // clear has to come first.
    list.add({.page = &page, .sampling = Sampling::NEAREST, .blends = false}, wholePageQuad(page.size()),
             Rect::ofSize(page.size()), true);
    execute(list, Backdrop::BLACK, rows);
}

Bitmap Gpu::readBack(TexturePage* page, Size size, Rows rows) {
    Bitmap bitmap(toInteger(size.width), toInteger(size.height), false);
    std::optional<Framebuffer> framebuffer;
    if (page) framebuffer.emplace(uploaded(*page));
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    if (rows == Rows::DOWNWARDS) return bitmap;
    const auto row = static_cast<std::size_t>(bitmap.width());
    // Swaps rows from both ends inwards: of 5 rows, 0 with 4 and 1 with 3, while row 2 stays.
    for (int top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.data() + row * static_cast<std::size_t>(top),
                         bitmap.data() + row * static_cast<std::size_t>(top + 1),
                         bitmap.data() + row * static_cast<std::size_t>(bottom));
    }
    return bitmap;
}

bool Gpu::canRead(PixelOrder order) const {
    return order == PixelOrder::RGBA || _readsBgra;
}

// Read in the surface's own order, the driver copies the pixels as they are.
void Gpu::readSurface(const Rect& area, PixelOrder order, std::uint8_t* into, std::ptrdiff_t pitch) {
    const int width = toInteger(area.width);
    const int height = toInteger(area.height);
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    const GLenum format = order == PixelOrder::BGRA ? GL_BGRA_EXT : GL_RGBA;
    const auto read = [&](std::uint8_t* rows) {
        glReadPixels(toInteger(area.x), toInteger(area.y), width, height, format, GL_UNSIGNED_BYTE, rows);
    };
    if (static_cast<std::ptrdiff_t>(rowBytes) == pitch) return read(into);
    if (_packsRows) {
        // Counted in pixels: a pitch of 1024 bytes is 256. It goes back to 0 afterwards because it
        // would also space the rows of later reads, which `readBack` and `drawIntoBitmap` expect
        // without gaps.
        glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(pitch / 4));
        read(into);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        return;
    }
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(height);
    if (_readBytes < bytes) {
        _read = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
        _readBytes = bytes;
    }
    read(_read.get());
    for (int row = 0; row < height; ++row)
        std::memcpy(into + row * pitch, _read.get() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
}

void Gpu::finish() {
    glFinish();
}

void Gpu::execute(const DrawList& list, Backdrop backdrop, Rows rows) {
    const auto [width, height] = list.target();
    // Upwards, y becomes height - y: in a target 100 high, rows 10 to 30 become 70 to 90. Scissors
    // go through the same matrix as the vertices, or they would cut the wrong rows.
    const Matrix toRows = rows == Rows::UPWARDS ? Matrix{.d = -1, .ty = height} : Matrix{};
    const Matrix toClipSpace = Matrix{2 / width, 0, 0, 2 / height, -1, -1} * toRows;
    glViewport(0, 0, toInteger(width), toInteger(height));
    glClearColor(0, 0, 0, backdrop == Backdrop::BLACK ? 1 : 0);
    // `glClear` heeds the scissor but not the viewport, so an area smaller than the target needs a
    // scissor to spare the rest.
    for (const Rect& area : list.uncoveredAreas()) {
        const bool isWhole = area.contains(Rect::ofSize(list.target()));
        setEnabled(GL_SCISSOR_TEST, !isWhole);
        if (!isWhole) setScissor(toRows.apply(area));
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const auto& batch : list.batches()) {
        const Material& material = batch.material;
        setEnabled(GL_BLEND, material.blends);
        setEnabled(GL_SCISSOR_TEST, material.scissor.has_value());
        if (material.scissor) setScissor(toRows.apply(*material.scissor));
        bindPages(material);
        programFor(Program::Features::of(material)).use(toClipSpace, material.effects.get());
        drawQuads(batch.vertices);
    }
}

void Gpu::bindPages(const Material& material) {
    const auto bind = [this](int unit, TexturePage* page, Sampling sampling) {
        if (!page) return;
        // The unit is chosen before `uploaded` is called, because making a texture binds it to the
        // active unit and would otherwise push out the page bound there.
        glActiveTexture(GL_TEXTURE0 + unit);
        uploaded(*page, sampling).bind(sampling);
    };
    const int masks = Program::Features::of(material).masks;
    for (int index = 0; index < masks; ++index) bind(1 + index, material.effects->masks[index].page, Sampling::SMOOTH);
    bind(0, material.page, material.sampling);
}

void Gpu::drawQuads(std::span<const Vertex> vertices) {
    for (std::size_t start = 0; start < vertices.size(); start += MOST_VERTICES) {
        const Vertex& first = vertices[start];
        // The attributes point into the vertices themselves, which must stay put until the draw
        // call returns. Source takes u, v, plain and contrast in one go, so the order of the
        // fields in `Vertex` matters. The pointers start at this chunk's first vertex, as the
        // indexes count from 0 in each call.
        glVertexAttribPointer(Program::POSITION, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
        glVertexAttribPointer(Program::SOURCE, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
        glVertexAttribPointer(Program::COLOUR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.colour);
        const std::size_t quads = std::min(MOST_VERTICES, vertices.size() - start) / 4;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * quads), GL_UNSIGNED_SHORT, _indexes.data());
    }
}

const Program& Gpu::programFor(Program::Features features) {
    return _programs.try_emplace(features, features).first->second;
}

GpuTexture& Gpu::uploaded(TexturePage& page, Sampling firstUse) {
    // The pixels are still at hand to make the mipmaps from.
    const MipMaps mipMaps = firstUse == Sampling::MIP_MAPPED ? MipMaps::ON : page.mipMaps();
    // The first use moves the pixels out of the page, which keeps no copy, so the texture is made
    // once. A later wish for mipmaps is met by `GpuTexture::bind`.
    if (!page._uploaded && page.channels() == Channels::ALPHA) {
        page._uploaded =
            std::make_shared<GpuTexture>(std::exchange(page._alpha, {}), page.size(), mipMaps, _textureCount);
    } else if (!page._uploaded) {
        page._uploaded = std::make_shared<GpuTexture>(std::exchange(page._pixels, {}), mipMaps, _textureCount);
    }
    return *page._uploaded;
}

} // namespace fennimar

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Program.h"
#include "platform/render/SwapChain.h"

namespace fennimar {

class GpuTexture;

/// Carries out draw lists on the current OpenGL context.
class Gpu {
public:
    /// Which way up the rows of a target are counted: a surface that the system shows counts them upwards.
    enum class Rows { DOWNWARDS, UPWARDS };

    /// Throws `std::runtime_error` when there is no usable context.
    Gpu();

    /// Onto black, within the list's area.
    void drawOnSurface(const DrawList& list, Rows rows = Rows::UPWARDS);
    Bitmap drawIntoBitmap(const DrawList& list);
    /// Replaces what the page held.
    void drawInto(TexturePage& page, const DrawList& list);
    /// As many lists at once, each of which clears its own area.
    void drawInto(TexturePage& page, std::span<const DrawList> lists);
    /// Onto black within the list's area of a page that holds a frame, its rows downwards; the rest stays.
    void drawIntoKept(TexturePage& page, const DrawList& list);
    /// Covers the surface with a page whose rows go downwards, as `drawIntoKept` draws them.
    void copyToSurface(TexturePage& page, Rows rows = Rows::UPWARDS);
    /// The pixels of a page that `drawIntoKept` drew, or with none of the surface, from the top left.
    Bitmap readBack(TexturePage* page, Size size, Rows rows);
    /// Whether `readSurface` can give pixels in that order.
    bool canRead(PixelOrder order) const;
    /// Reads an area of a surface drawn with its rows downwards into rows that begin `pitch` bytes apart from `into`.
    void readSurface(const Rect& area, PixelOrder order, std::uint8_t* into, std::ptrdiff_t pitch);
    void finish();

    int textureCount() const { return *_textureCount; }

private:
    enum class Backdrop { CLEAR, BLACK };

    void execute(const DrawList& list, Backdrop backdrop, Rows rows);
    void bindPages(const Material& material);
    void drawQuads(std::span<const Vertex> vertices);
    const Program& programFor(Program::Features features);
    GpuTexture& uploaded(TexturePage& page, Sampling firstUse = Sampling::SMOOTH);

    std::map<Program::Features, Program> _programs;
    std::vector<std::uint16_t> _indexes;
    /// Shared with the textures, which tell by it whether their context is still there.
    std::shared_ptr<int> _textureCount = std::make_shared<int>(0);
    bool _readsBgra = false;
    /// Whether a read can leave room between rows, as OpenGL ES 3 can.
    bool _packsRows = false;
    /// An area read, where rows cannot be spaced; grown without being filled.
    std::unique_ptr<std::uint8_t[]> _read;
    std::size_t _readBytes = 0;
};

} // namespace fennimar

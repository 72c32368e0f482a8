/*
 * Builds a bitmap font in memory from numbers that hold the shapes. drawShapes paints each shape
 * in white dots on one bitmap, which becomes the page that all glyphs share, and makeMini cuts a
 * texture for each character out of it. Both find a shape through cellOf, so that drawing and
 * cutting agree.
 */
#include <array>
#include <cctype>

#include "platform/display/BitmapFont.h"
#include "platform/display/TexturePage.h"

namespace fennimar {

namespace {

constexpr int COLUMNS = 3;
constexpr int ROWS = 5;
/// The pixels to a dot, so that smoothing leaves the dots square.
constexpr int DOT = 4;
constexpr double ADVANCE = COLUMNS + 1;

// A character's place here is the index of its shape in SHAPES, so the two must change together.
// Small letters are absent because makeMini looks them up as capitals.
constexpr std::string_view CHARACTERS = R"( !"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`{|}~)";

/// In octal, so that each digit is one row of three dots, from the top.
constexpr std::array<unsigned, CHARACTERS.size()> SHAPES{
    000000, 022202, 055000, 057575, 036236, 051245, 025253, 022000, 012221, 042224, 052500, 002720, 000024, 000700,
    000002, 011244, 075557, 026227, 071747, 071317, 055711, 074717, 074757, 071122, 075757, 075717, 002020, 002024,
    012421, 007070, 042124, 061202, 025743, 025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227,
    011152, 055655, 044447, 057755, 065555, 025552, 065644, 025573, 065655, 034216, 072222, 055557, 055552, 055775,
    055255, 055222, 071247, 032223, 044211, 062226, 025000, 000007, 042000, 032423, 022222, 062126, 003600,
};

// Index 2 begins (2 * 4 + 1) * 4 = 36 pixels across and 4 down, and is 12 wide and 20 high. One
// dot stays blank between neighbours and around the outside.
Rect cellOf(std::size_t index) {
    return {(static_cast<double>(index) * ADVANCE + 1) * DOT, DOT, COLUMNS * DOT, ROWS * DOT};
}

Bitmap drawShapes() {
    // The cell one past the last begins just after the blank column that closes the last shape, so
    // its x is the width needed.
    Bitmap bitmap(static_cast<int>(cellOf(SHAPES.size()).x), (ROWS + 2) * DOT);
    for (std::size_t index = 0; index < SHAPES.size(); ++index) {
        const Rect cell = cellOf(index);
        for (int dot = 0; dot < COLUMNS * ROWS; ++dot) {
            // The highest of the 15 bits is the top left dot and bit 0 the bottom right one: dot 5
            // gives 9, which is row 3, column 0.
            const auto [row, column] = std::div(COLUMNS * ROWS - 1 - dot, COLUMNS);
            if (SHAPES[index] >> dot & 1) bitmap.fill({cell.x + column * DOT, cell.y + row * DOT, DOT, DOT}, 0xFFFFFF);
        }
    }
    return bitmap;
}

} // namespace

Ref<BitmapFont> BitmapFont::makeMini() {
    const auto page = std::make_shared<TexturePage>(drawShapes());
    auto font = make<BitmapFont>(std::string(MINI), Metrics{.size = 8, .lineHeight = 8, .baseline = ROWS + 1});
    for (int code = ' '; code <= '~'; ++code) {
        // The space gets an empty cell, and a patch without area is dropped by GlyphBatch.
        const Rect cell = code == ' ' ? Rect{} : cellOf(CHARACTERS.find(static_cast<char>(std::toupper(code))));
        const auto texture = make<Texture>(page, cell, DOT);
        font->addGlyph({static_cast<char32_t>(code), texture->width(), texture->height(), 0, 1, ADVANCE, texture});
    }
    return font;
}

} // namespace fennimar

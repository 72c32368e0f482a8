#include "tools/bake/Fonts.h"

#include <ft2build.h>
#include <nlohmann/json.hpp>

#include "style/Resource.h"
#include "tools/bake/Cache.h"
#include "tools/bake/Output.h"
#include "tools/bake/Packer.h"
#include "tools/bake/Support.h"
#include FT_FREETYPE_H

#include <cmath>

namespace fennimar::bake {
namespace {

constexpr const char* TYPEFACES = "/usr/share/fonts/truetype/";

/// Keeps neighbours apart down to an eighth of the size.
constexpr int MARGIN = 5;
/// Clear pixels are white too, or the smaller levels of the texture would get grey edges.
constexpr Pixel CLEAR{255, 255, 255, 0};
/// Letters made from a few texels look thinner than they are; this exponent gives their edges a little more ink.
constexpr double COVERAGE_GAMMA = 0.9;

struct Recipe {
    std::string name;
    std::string file;
    /// The em, in pixels.
    int size = 0;
    /// Fractions of the em, chosen so that capitals and digits stand in the middle of their line.
    double lineHeight = 0;
    double base = 0;
    std::u32string characters;
    /// Segment digits fill their whole em, and are drawn smaller to match other type of the same size.
    double zoom = 1;
};

struct Glyph {
    char32_t character = 0;
    FT_UInt index = 0;
    Point offset;
    int advance = 0;
    Bitmap bitmap;
};

std::u32string textCharacters() {
    std::u32string characters = U"€₹₽₺₩₪₫₴₱฿•–—‘’“”…™♠♥♦♣Œœ";
    for (char32_t character = 0x20; character <= 0xFF; ++character)
        if (character < 0x7F || character >= 0xA0) characters += character;
    return characters;
}

std::vector<Recipe> recipes() {
    using namespace Resource;
    const std::string bold = "dejavu/DejaVuSansCondensed-Bold.ttf";
    return {
        {FONT_DEJAVU_SANS, "dejavu/DejaVuSansCondensed.ttf", 64, 1.125, 0.91, textCharacters()},
        {FONT_DEJAVU_SANS_CONDENSED_BOLD, bold, 64, 1.125, 0.91, textCharacters()},
        {FONT_DEJAVU_SANS_CONDENSED_BIG_BOLD, bold, 160, 1.125, 0.91, textCharacters()},
        {FONT_LCD, "dseg/DSEG7Classic-Bold.ttf", 64, 1, 0.875, U" -0123456789:", 0.75},
    };
}

int toPixels(FT_Pos sixtyFourths) {
    return static_cast<int>(std::lround(static_cast<double>(sixtyFourths) / 64));
}

Glyph renderGlyph(FT_Face face, char32_t character, int base) {
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
        fail("{} has no U+{:04X}", face->family_name, static_cast<unsigned>(character));
    const auto& slot = *face->glyph;
    Bitmap bitmap({static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows)}, CLEAR);
    for (int y = 0; y < bitmap.size().height; ++y) {
        for (int x = 0; x < bitmap.size().width; ++x) {
            const double coverage = slot.bitmap.buffer[y * slot.bitmap.pitch + x] / 255.0;
            bitmap.at(x, y).alpha = static_cast<std::uint8_t>(std::lround(255 * std::pow(coverage, COVERAGE_GAMMA)));
        }
    }
    return {character, index, {slot.bitmap_left, base - slot.bitmap_top}, toPixels(slot.advance.x), std::move(bitmap)};
}

nlohmann::json kernings(FT_Face face, const std::vector<Glyph>& glyphs) {
    auto pairs = nlohmann::json::array();
    for (const auto& first : glyphs) {
        for (const auto& second : glyphs) {
            FT_Vector kerning{};
            FT_Get_Kerning(face, first.index, second.index, FT_KERNING_UNFITTED, &kerning);
            if (const int amount = toPixels(kerning.x); amount != 0)
                pairs.push_back(
                    {{"first", int(first.character)}, {"second", int(second.character)}, {"amount", amount}});
        }
    }
    return pairs;
}

nlohmann::json describe(const Glyph& glyph, Point corner) {
    return {{"id", int(glyph.character)},
            {"x", corner.x},
            {"y", corner.y},
            {"width", glyph.bitmap.size().width},
            {"height", glyph.bitmap.size().height},
            {"xOffset", glyph.offset.x},
            {"yOffset", glyph.offset.y},
            {"xAdvance", glyph.advance}};
}

Page layOut(const Recipe& recipe, const std::vector<Glyph>& glyphs) {
    std::vector<Size> boxes;
    boxes.reserve(glyphs.size());
    for (const auto& glyph : glyphs) boxes.push_back(glyph.bitmap.size());
    auto pages = pack(boxes, MARGIN);
    if (pages.size() != 1) fail("{} does not fit on one page", recipe.name);
    // Only as large as the glyphs reach: the rest would be memory that the game holds and never shows.
    return pages[0];
}

void bakeFont(const Recipe& recipe, const Cache& cache, Output& output) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    const auto libraryWithItsFaces = own(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    const std::string file = TYPEFACES + recipe.file;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) fail("{} is not installed", file);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(recipe.size * recipe.zoom));

    const int base = static_cast<int>(std::lround(recipe.base * recipe.size));
    std::vector<Glyph> glyphs;
    for (const char32_t character : recipe.characters) glyphs.push_back(renderGlyph(face, character, base));
    const Page page = layOut(recipe, glyphs);

    nlohmann::json descriptor{{"font", recipe.name}, {"image", recipe.name + ".png"},
                              {"size", recipe.size}, {"lineHeight", std::lround(recipe.lineHeight * recipe.size)},
                              {"base", base},        {"kernings", kernings(face, glyphs)}};
    for (const auto& [box, corner] : page.slots) descriptor["glyphs"].push_back(describe(glyphs[box], corner));

    const std::string text = descriptor.dump();
    output.write("font_yolt/" + recipe.name + ".json", text);
    // The page's size goes into the recipe too: the same glyphs in the same places may lie on pages of other sizes.
    const std::string drawing = std::to_string(page.size.width) + "x" + std::to_string(page.size.height) + text;
    output.copy("font_yolt/" + recipe.name + ".png", cache.file(drawing, [&] {
        Bitmap bitmap(page.size, CLEAR);
        for (const auto& [box, corner] : page.slots) bitmap.paste(glyphs[box].bitmap, corner);
        return bitmap;
    }));
}

} // namespace

void bakeFonts(const Cache& cache, Output& output) {
    std::vector<Job> jobs;
    for (const auto& recipe : recipes()) jobs.emplace_back([&, recipe] { bakeFont(recipe, cache, output); });
    runInParallel(jobs);
}

} // namespace fennimar::bake

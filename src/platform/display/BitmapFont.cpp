/*
 * Stores bitmap fonts by name and their glyphs by character. The built-in font is registered when
 * `find` is first asked for it, which is also how `named` gets its fallback. A kerning pair is
 * kept in its second glyph, so that glyph has to be added before the pair.
 */
#include "platform/display/BitmapFont.h"

#include <map>

#include "platform/core/Instances.h"
#include "platform/core/Missing.h"

namespace fennimar {

namespace {

struct Registry {
    std::map<std::string, Ref<BitmapFont>, std::less<>> fonts;
};

} // namespace

double BitmapGlyph::kerning(char32_t previous) const {
    const auto found = kernings.find(previous);
    return found == kernings.end() ? 0 : found->second;
}

BitmapFont::BitmapFont(std::string name, const Metrics& metrics) : _name(std::move(name)), _metrics(metrics) {}

void BitmapFont::add(Ref<BitmapFont> font) {
    auto& entry = perRun<Registry>().fonts[font->name()];
    entry = std::move(font);
}

Ref<BitmapFont> BitmapFont::find(std::string_view name) {
    const auto& fonts = perRun<Registry>().fonts;
    // `fonts` refers to the registry that `add` changes, so the search below sees the new entry.
    if (name == MINI && !fonts.contains(name)) add(makeMini());
    const auto found = fonts.find(name);
    return found == fonts.end() ? nullptr : found->second;
}

Ref<BitmapFont> BitmapFont::named(std::string_view name) {
    if (auto font = find(name)) return font;
    reportMissing("font", name);
    return find(MINI);
}

const BitmapGlyph* BitmapFont::glyph(char32_t code) const {
    const auto found = _glyphs.find(code);
    return found == _glyphs.end() ? nullptr : &found->second;
}

void BitmapFont::addGlyph(BitmapGlyph glyph) {
    const char32_t code = glyph.code;
    // Replacing a glyph also drops the kernings gathered in the old one.
    _glyphs.insert_or_assign(code, std::move(glyph));
}

void BitmapFont::addKerning(char32_t first, char32_t second, double amount) {
    // A pair whose second character has no glyph is ignored.
    if (const auto found = _glyphs.find(second); found != _glyphs.end()) found->second.kernings[first] = amount;
}

} // namespace fennimar

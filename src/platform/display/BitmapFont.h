#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/display/Texture.h"

namespace fennimar {

/// One character of a bitmap font, measured at the font's own size.
struct BitmapGlyph {
    char32_t code = 0;
    double width = 0;
    double height = 0;
    double xOffset = 0;
    double yOffset = 0;
    double xAdvance = 0;
    Ref<Texture> texture;
    /// By the character that comes before.
    std::unordered_map<char32_t, double> kernings;

    double kerning(char32_t previous) const;
};

/// A font whose characters are small pictures, and the registry in which such fonts are found by name.
class BitmapFont : public Object {
public:
    /// The small built-in font, which is always registered.
    static constexpr std::string_view MINI = "mini";

    struct Metrics {
        double size = 0;
        double lineHeight = 0;
        std::optional<double> baseline;
        /// Added to the place of every glyph.
        Point offset;
    };

    BitmapFont(std::string name, const Metrics& metrics);

    /// Replaces any font of the same name.
    static void add(Ref<BitmapFont> font);
    /// Null when there is none of that name.
    static Ref<BitmapFont> find(std::string_view name);
    /// For a name that is not registered, reports it as missing and gives the built-in font.
    static Ref<BitmapFont> named(std::string_view name);

    const std::string& name() const { return _name; }
    double size() const { return _metrics.size; }
    double lineHeight() const { return _metrics.lineHeight; }
    std::optional<double> baseline() const { return _metrics.baseline; }
    double offsetX() const { return _metrics.offset.x; }
    double offsetY() const { return _metrics.offset.y; }

    /// Null for a character that the font lacks.
    const BitmapGlyph* glyph(char32_t code) const;
    void addGlyph(BitmapGlyph glyph);
    void addKerning(char32_t first, char32_t second, double amount);

private:
    static Ref<BitmapFont> makeMini();

    std::string _name;
    Metrics _metrics;
    std::unordered_map<char32_t, BitmapGlyph> _glyphs;
};

} // namespace fennimar

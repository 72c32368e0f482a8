/*
 * Asks Pango for its font families once and keeps their names for the life of the process.
 */
#include "platform/devicetext/DeviceFonts.h"

#include <span>

#include <pango/pangocairo.h>

namespace fennimar {
namespace {

std::vector<std::string> listFonts() {
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &count);
    std::vector<std::string> names;
    for (PangoFontFamily* family : std::span(families, static_cast<std::size_t>(count))) {
        names.emplace_back(pango_font_family_get_name(family));
    }
    // The array is the caller's to free, but the families in it belong to the font map, so they
    // are left alone.
    g_free(static_cast<gpointer>(families));
    return names;
}

} // namespace

const std::vector<std::string>& installedFonts() {
    static const std::vector<std::string> names = listFonts();
    return names;
}

} // namespace fennimar

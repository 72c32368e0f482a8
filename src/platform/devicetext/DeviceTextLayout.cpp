/*
 * Shapes a text with Pango and answers questions about its lines, carets and pixels. The
 * constructor does all the setting up: text, font, runs, width and then alignment, which needs the
 * direction that the text resolved to. After that the layout is only read. Pango works in whole
 * numbers, `PANGO_SCALE` to the pixel, so `toUnits` and `fromUnits` stand between it and the
 * callers. `_shift` is unknown to Pango: it is added to each rectangle that goes out and taken off
 * each point that comes in.
 */
#include "platform/devicetext/DeviceTextLayout.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include "platform/display/Bitmap.h"

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig links its records by offsets, not pointers, so the leak checker takes those that are in use for lost.
/// The graphics driver keeps a little memory that it frees nowhere; its stacks end inside the driver, so only the
/// driver's own allocations match. Both are read by every process that draws or lays out text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:_dri.so\n";
}
#endif

namespace fennimar {
namespace {

/// Stands in for a font that the device lacks. It is as broad as the fonts that the formats ask for.
constexpr std::string_view SUBSTITUTE_FONT = "DejaVu Sans";
/// Keeps lengths inside the shaper's fixed-point numbers.
constexpr double LARGEST_LENGTH = 1 << 30;

// Turns a C release function into a deleter for `std::unique_ptr`. The function is part of the
// type, so the pointer need not store it.
template <auto release>
struct Release {
    template <class T>
    void operator()(T* resource) const {
        release(resource);
    }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Release<release>>;

double channel(Rgb color, int shift) {
    // Picks one byte of the colour: shift 16 is red, 8 green and 0 blue, so 0xFF8000 with shift 8
    // gives 128 / 255, about 0.5.
    return (color >> shift & 0xFF) / 255.0;
}

/// Replaces byte for byte, so that the indexes of the runs still hold.
std::string withoutBrokenBytes(std::string text) {
    const char* end = text.data() + text.size();
    // On failure the check moves `next` to the first bad byte, which becomes "?" before the check
    // resumes from there. A null byte fails too, so none is left to cut the text short where Pango
    // reads it as a C string.
    for (const char* next = text.data(); !g_utf8_validate(next, end - next, &next);) {
        text[static_cast<std::size_t>(next - text.data())] = '?';
    }
    return text;
}

Owned<PangoContext, g_object_unref> makeContext() {
    Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    pango_cairo_context_set_font_options(context.get(), options.get());
    return context;
}

void setFont(PangoLayout* layout, const DeviceTextFormat& format, double scale) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    // Pango tries the families in the order of the list, so the substitute serves when the first
    // is missing.
    pango_font_description_set_family(font.get(), fmt::format("{},{}", format.font, SUBSTITUTE_FONT).c_str());
    pango_font_description_set_weight(font.get(), format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in pixels rather than points: size 12 at scale 2 gives 24 * 1024 =
    // 24576.
    pango_font_description_set_absolute_size(font.get(), format.size * scale * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
}

void setRuns(PangoLayout* layout, const std::vector<TextRun>& runs, double scale) {
    const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    // Otherwise Pango may draw a hyphen, which is not in the text, where it breaks a word.
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(FALSE));
    for (const TextRun& run : runs) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(run.begin);
            attribute->end_index = static_cast<guint>(run.end);
            // The list takes over the attribute, so it is not freed here. It also replaces
            // attributes of the same kind in that range: where runs overlap, the later one wins.
            pango_attr_list_change(list.get(), attribute);
        };
        const TextStyle& style = run.style;
        if (style.color) {
            // Pango's colours have 16 bits a channel, so 0xFF becomes 1.0 and then 0xFFFF.
            const auto wide = [&](int shift) { return static_cast<guint16>(channel(*style.color, shift) * 0xFFFF); };
            add(pango_attr_foreground_new(wide(16), wide(8), wide(0)));
        }
        if (style.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (style.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (!style.font.empty()) add(pango_attr_family_new(style.font.c_str()));
        if (style.lineHeight)
            add(pango_attr_line_height_new_absolute(pango_units_from_double(*style.lineHeight * scale)));
    }
    pango_layout_set_attributes(layout, list.get());
}

/// Left means left in every script: left to itself, the shaper would swap the sides for a right-to-left paragraph.
void setAlignment(PangoLayout* layout, TextAlign align) {
    // Read while Pango still finds the direction by itself, so the text must already be set. The
    // first line's direction then holds for every paragraph. The context was made for this one
    // layout, so changing it touches no other.
    const auto direction = static_cast<PangoDirection>(pango_layout_get_line_readonly(layout, 0)->resolved_dir);
    pango_context_set_base_dir(pango_layout_get_context(layout), direction);
    pango_layout_set_auto_dir(layout, FALSE);
    if (align == TextAlign::CENTER) pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    if (align == TextAlign::RIGHT) pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
}

PangoLayoutLine* lineOf(PangoLayout* layout, std::size_t index) {
    int number = 0;
    pango_layout_index_to_line_x(layout, static_cast<int>(index), FALSE, &number, nullptr);
    return pango_layout_get_line_readonly(layout, number);
}

// Steps by characters and returns a byte index, as Pango reports some offsets in characters: one
// step over a two-byte letter at 3 gives 5. A negative count steps back.
std::size_t advance(PangoLayout* layout, int index, int characters) {
    const char* text = pango_layout_get_text(layout);
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text + index, characters) - text);
}

} // namespace

// Copies of a layout share one of these, so copying shapes nothing anew, and equality compares the
// pointers to it.
struct DeviceTextLayout::Shaped {
    Owned<PangoLayout, g_object_unref> layout;
    Rgb color;
};

DeviceTextLayout::DeviceTextLayout(const StyledText& text, const DeviceTextFormat& format, double scale, TextBox box)
    : _scale(scale) {
    // The layout holds its own reference to the context, so the temporary one may go at the end of
    // this line.
    PangoLayout* layout = pango_layout_new(makeContext().get());
    _shaped = std::make_shared<Shaped>(Owned<PangoLayout, g_object_unref>(layout), format.color);

    const bool bounded = std::isfinite(box.width);
    // The replacement keeps the length, so the indexes handed out later fit the caller's text as
    // well.
    pango_layout_set_text(layout, withoutBrokenBytes(text.text).c_str(), -1);
    setFont(layout, format, scale);
    setRuns(layout, text.runs, scale);
    if (bounded && box.wraps) {
        // One more than asked, so that rounding cannot break a line in a box that was measured for it.
        pango_layout_set_width(layout, std::max(fromUnits(box.width), 0) + 1);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    setAlignment(layout, format.align);

    // Without a width Pango aligns the lines only with each other, so the block is moved here. In
    // a box of 100, a centred text 41 wide has 59 to spare; half of that, 29.5, rounds to 30 at
    // scale 1. Rounding in pixels keeps the shift on the pixel grid. A text wider than its box has
    // nothing to spare and starts at the left edge.
    if (bounded && !box.wraps && format.align != TextAlign::LEFT) {
        const double spare = std::max(box.width - bounds().width, 0.0);
        _shift = std::round((format.align == TextAlign::CENTER ? spare / 2 : spare) * scale) / scale;
    }
}

Rect DeviceTextLayout::bounds() const {
    PangoRectangle lines;
    pango_layout_get_extents(_shaped->layout.get(), nullptr, &lines);
    return toUnits(lines.x, lines.y, lines.width, lines.height);
}

Rect DeviceTextLayout::inkBounds() const {
    PangoRectangle ink;
    pango_layout_get_extents(_shaped->layout.get(), &ink, nullptr);
    return toUnits(ink.x, ink.y, ink.width, ink.height);
}

double DeviceTextLayout::baseline() const {
    return toUnits(pango_layout_get_baseline(_shaped->layout.get()));
}

double DeviceTextLayout::firstLineHeight() const {
    PangoRectangle line;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(_shaped->layout.get(), 0), nullptr, &line);
    return toUnits(line.height);
}

// The first line counts whatever the room, because the test comes after it. With baselines at 12,
// 28 and 44 and a room of 30, the iterator reaches the third line but `bottom` still holds the end
// of the second.
double DeviceTextLayout::heightOfLinesWithin(double room) const {
    const Owned<PangoLayoutIter, pango_layout_iter_free> lines(pango_layout_get_iter(_shaped->layout.get()));
    int bottom = 0;
    do {
        pango_layout_iter_get_line_yrange(lines.get(), nullptr, &bottom);
    } while (pango_layout_iter_next_line(lines.get()) && toUnits(pango_layout_iter_get_baseline(lines.get())) <= room);
    return toUnits(bottom);
}

std::optional<std::size_t> DeviceTextLayout::characterAt(Point point) const {
    int index = 0;
    int trailing = 0;
    // Pango returns false for a point outside the text, though it still fills in the nearest
    // index; `caretAt` relies on that and ignores the result.
    if (!pango_layout_xy_to_index(_shaped->layout.get(), fromUnits(point.x - _shift), fromUnits(point.y), &index,
                                  &trailing)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

std::size_t DeviceTextLayout::caretAt(Point point) const {
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(_shaped->layout.get(), fromUnits(point.x - _shift), fromUnits(point.y), &index, &trailing);
    // `trailing` is 0 on the leading half of a character, and otherwise the number of characters
    // to step over to reach its far edge.
    return advance(_shaped->layout.get(), index, trailing);
}

std::size_t DeviceTextLayout::caretBeside(std::size_t index, int direction) const {
    int moved = 0;
    int trailing = 0;
    pango_layout_move_cursor_visually(_shaped->layout.get(), TRUE, static_cast<int>(index), 0, direction, &moved,
                                      &trailing);
    // Pango reports -1 before the start and `G_MAXINT` past the end. Neither is an index into the
    // text, so the caret stays where it was.
    const bool offTheEnd = moved < 0 || moved == G_MAXINT;
    return offTheEnd ? index : advance(_shaped->layout.get(), moved, trailing);
}

std::size_t DeviceTextLayout::lineStart(std::size_t index) const {
    return static_cast<std::size_t>(lineOf(_shaped->layout.get(), index)->start_index);
}

std::size_t DeviceTextLayout::lineEnd(std::size_t index) const {
    PangoLayout* layout = _shaped->layout.get();
    // Lines belong to the layout, which no longer changes, so comparing their pointers tells
    // whether two indexes share a line.
    const PangoLayoutLine* line = lineOf(layout, index);
    const int end = line->start_index + line->length;
    // The end of a wrapped line is also the start of the next one, and a caret would show there.
    const bool wrapped = lineOf(layout, static_cast<std::size_t>(end)) != line;
    // Steps back one character on a wrapped line: if "ab cd" breaks after the space, the first
    // line ends at 3, where the second starts, so the caret goes to 2. At the end of a paragraph
    // or of the text it stays at `end`.
    return advance(layout, end, wrapped ? -1 : 0);
}

Rect DeviceTextLayout::caretBounds(std::size_t index) const {
    PangoRectangle caret;
    // Where directions meet, Pango knows two places for a caret; this takes the strong one, which
    // belongs to the base direction.
    pango_layout_get_cursor_pos(_shaped->layout.get(), static_cast<int>(index), &caret, nullptr);
    return toUnits(caret.x, caret.y, 0, caret.height);
}

std::vector<Rect> DeviceTextLayout::rangeBounds(std::size_t begin, std::size_t end) const {
    std::vector<Rect> covered;
    const Owned<PangoLayoutIter, pango_layout_iter_free> lines(pango_layout_get_iter(_shaped->layout.get()));
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines.get());
        // The range is clipped to the line because Pango would stretch one that reaches past it to
        // the edge of the layout.
        const int from = std::max(static_cast<int>(begin), line->start_index);
        const int to = std::min(static_cast<int>(end), line->start_index + line->length);
        // In this loop `continue` still runs the condition at the bottom, so the iterator moves to
        // the next line.
        if (from >= to) continue;

        int top = 0;
        int bottom = 0;
        int* edges = nullptr;
        int count = 0;
        pango_layout_iter_get_line_yrange(lines.get(), &top, &bottom);
        // Fills `edges` with `count` pairs of left and right, hence the loop to `2 * count`. The
        // array is new for each line and is freed before the next.
        pango_layout_line_get_x_ranges(line, from, to, &edges, &count);
        for (int i = 0; i < 2 * count; i += 2)
            covered.push_back(toUnits(edges[i], top, edges[i + 1] - edges[i], bottom - top));
        g_free(edges);
    } while (pango_layout_iter_next_line(lines.get()));
    return covered;
}

Bitmap DeviceTextLayout::rasterise(const Rect& area) const {
    const int width = static_cast<int>(std::lround(area.width * _scale));
    const int height = static_cast<int>(std::lround(area.height * _scale));
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> painter(cairo_create(surface.get()));
    const Rgb color = _shaped->color;
    // Serves the text that has no colour of its own; the colour of a run overrides it.
    cairo_set_source_rgb(painter.get(), channel(color, 16), channel(color, 8), channel(color, 0));
    // The layout was shaped in pixels, so the painter is not scaled and only the origin is
    // converted. An area that starts at -2 at scale 2 puts an unshifted text 4 pixels in from the
    // left.
    cairo_move_to(painter.get(), std::round((_shift - area.x) * _scale), std::round(-area.y * _scale));
    pango_cairo_show_layout(painter.get(), _shaped->layout.get());
    // Cairo may hold back drawing, so it must finish before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return Bitmap::fromArgb(cairo_image_surface_get_data(surface.get()), width, height,
                            cairo_image_surface_get_stride(surface.get()));
}

double DeviceTextLayout::toUnits(int length) const {
    // Undoes both factors: 24576 at scale 2 is 24 pixels, or 12 units.
    return pango_units_to_double(length) / _scale;
}

int DeviceTextLayout::fromUnits(double length) const {
    // Clamps before the cast, since a value too large for `int`, or an infinite one, has no
    // defined result. The limit also leaves room for the 1 that the constructor adds to the width.
    return static_cast<int>(std::lround(std::clamp(length * _scale * PANGO_SCALE, -LARGEST_LENGTH, LARGEST_LENGTH)));
}

Rect DeviceTextLayout::toUnits(int x, int y, int width, int height) const {
    // Only the left edge moves with `_shift`; widths and heights are lengths and stay as they are.
    return {toUnits(x) + _shift, toUnits(y), toUnits(width), toUnits(height)};
}

} // namespace fennimar

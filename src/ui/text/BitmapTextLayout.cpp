/*
 * Turns a string into placed glyphs. A Typesetter collects glyphs in a word, moves finished words
 * to a line and flushes lines into runs, since wrapping and alignment depend on what comes later.
 * Laying out may first shorten a single line, or measure the text for a finite width to align in.
 * Measuring uses the same Typesetter, so for the same width both break lines alike.
 */
#include "ui/text/BitmapTextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Text.h"
#include "platform/core/Trace.h"
#include "platform/display/BitmapFont.h"
#include "ui/text/BitmapFontTextFormat.h"

namespace fennimar {
namespace {

/// Keeps rounding errors from wrapping or cutting a text in exactly the room that it was measured to need.
constexpr double FUZZY_MAX_WIDTH_PADDING = 0.000001;

bool exceeds(double length, double limit) {
    return length - limit > FUZZY_MAX_WIDTH_PADDING;
}

// A null glyph, which stands for the start of a line, is not whitespace, so a line's first word is
// not taken for one that follows a space.
bool isWhitespace(const BitmapGlyph* glyph) {
    return glyph && (glyph->code == ' ' || glyph->code == '\t');
}

/// A font's lengths at the size of a format.
struct Metrics {
    const BitmapFontTextFormat& format;
    double scale = format.scale();

    const BitmapGlyph* glyph(char32_t character) const { return format.font->glyph(character); }
    double width(const BitmapGlyph& glyph) const { return glyph.width * scale; }
    double step(const BitmapGlyph& glyph) const { return glyph.xAdvance * scale + format.letterSpacing; }

    /// How far the pen stands beyond the visible end of the glyph that it has just passed.
    double gapAfter(const BitmapGlyph* glyph) const {
        return glyph ? step(*glyph) - width(*glyph) : format.letterSpacing;
    }

    double kerning(const BitmapGlyph* previous, const BitmapGlyph& glyph) const {
        return previous && format.isKerningEnabled ? glyph.kerning(previous->code) * scale : 0;
    }
};

/// The longest beginning of a line that fits together with `mark`, or nothing when the whole line fits.
std::optional<std::u32string> truncated(const std::u32string& text, const std::u32string& mark, const Metrics& metrics,
                                        double width) {
    if (std::ranges::any_of(text, isLineBreak)) return std::nullopt;

    // The index refers to the text, because characters without a glyph add no stop. The pen is
    // taken before the glyph, where the mark would begin.
    struct Stop {
        std::size_t index;
        double penX;
    };
    std::vector<Stop> stops;
    double penX = 0;
    const BitmapGlyph* last = nullptr;
    const auto pass = [&](const BitmapGlyph& glyph) {
        penX += metrics.kerning(last, glyph) + metrics.step(glyph);
        last = &glyph;
    };
    const auto overflows = [&] { return last && exceeds(penX - metrics.gapAfter(last), width); };

    for (std::size_t i = 0; i < text.size() && !overflows(); ++i) {
        if (const BitmapGlyph* glyph = metrics.glyph(text[i])) {
            stops.push_back({i, penX});
            pass(*glyph);
        }
    }
    if (!overflows()) return std::nullopt;

    const double markStart = penX;
    for (const char32_t character : mark) {
        if (const BitmapGlyph* glyph = metrics.glyph(character)) pass(*glyph);
    }
    const double markWidth = penX - markStart - metrics.gapAfter(last);
    // Searched from the end for the longest beginning. With glyphs 10 wide, a mark of 12 and a
    // room of 35, the stops are 0, 10, 20 and 30; 30 + 12 is too much, 20 + 12 fits, and two
    // characters stay. If none fits, the mark stands alone, even when it is too wide itself.
    const auto fitting =
        std::find_if(stops.rbegin(), stops.rend(), [&](Stop stop) { return stop.penX + markWidth <= width; });
    return text.substr(0, fitting == stops.rend() ? 0 : fitting->index) + mark;
}

/// Walks a text with a pen, holding glyphs back until it is known where their word and line go.
class Typesetter {
public:
    Typesetter(const BitmapFontTextFormat& format, const BitmapTextRoom& room, TextAlign align)
        : _metrics{format}, _room(room), _align(align) {}

    BitmapTextLayout set(const std::u32string& text) {
        for (const char32_t character : text) {
            if (isLineBreak(character)) {
                breakLine();
            } else if (const BitmapGlyph* glyph = lookUp(character); glyph && !place(*glyph)) {
                // _lineY is the top of the line that does not fit, and so the height of those
                // above it: a room of 50 with the cut line at 40 gives 5.
                _layout.cutOffsetY = (_room.height - _lineY) / 2;
                return finish();
            }
        }
        endLastLine();
        return finish();
    }

private:
    const BitmapGlyph* lookUp(char32_t character) {
        _lastLookedUp = _metrics.glyph(character);
        if (!_lastLookedUp) {
            trace("Missing character {} in font {}.", encodeUtf8(character), _metrics.format.fontName());
        }
        return _lastLookedUp;
    }

    /// False when the glyph is too low for the room.
    bool place(const BitmapGlyph& glyph) {
        _penX += _metrics.kerning(_previous, glyph);
        if (_room.wordWrap) {
            followWords(glyph);
            if (exceeds(_lineY + glyph.height * _metrics.scale, _room.height)) return false;
            // Whitespace may hang over the edge. The wrap lowers _lineY and moves _penX back, so
            // it has to come before the glyph's place is worked out below.
            if (_wordMayMove && !isWhitespace(&glyph) && exceeds(_penX + _metrics.width(glyph), _room.width))
                wrapWord();
        }
        const BitmapFont& font = *_metrics.format.font;
        _word.push_back({&glyph, _penX + (font.offsetX() + glyph.xOffset) * _metrics.scale,
                         _lineY + (font.offsetY() + glyph.yOffset) * _metrics.scale});
        _penX += _metrics.step(glyph);
        _previous = &glyph;
        return true;
    }

    // Keeps the distance from the visible end of one word to the start of the next. Without
    // kerning or letter spacing, a glyph 8 wide with an advance of 10 and a space of 5 give a gap
    // of 2 + 5 = 7; the next word starts at 15, and 15 - 7 = 8 is the line's visible width.
    void followWords(const BitmapGlyph& glyph) {
        if (isWhitespace(&glyph)) {
            if (_previous && !isWhitespace(_previous)) _gapBeforeWord = _metrics.gapAfter(_previous);
            _gapBeforeWord += glyph.xAdvance * _metrics.scale;
        } else if (isWhitespace(_previous)) {
            _wordX = _penX;
            _wordMayMove = true;
            keepWordOnLine();
            // Left-aligned glyphs are not shifted, so a finished word need not wait for the line's
            // width, and the 0 has no effect.
            if (_align == TextAlign::LEFT) flushLine(0);
        }
    }

    void keepWordOnLine() {
        _line.insert(_line.end(), _word.begin(), _word.end());
        _word.clear();
    }

    // Needs _wordMayMove, as _wordX is out of date otherwise. With the word at 60 and the pen at
    // 85, its glyphs go 60 to the left and one line down, and the new line goes on at 25.
    void wrapWord() {
        while (!_line.empty() && isWhitespace(_line.back().glyph)) _line.pop_back();
        flushLine(_wordX - _gapBeforeWord);
        for (CharLocation& location : _word) {
            location.x -= _wordX;
            location.y += _metrics.format.lineStep();
        }
        startLine(_wordX - _gapBeforeWord, _penX - _wordX);
    }

    void breakLine() { startLine(flushWholeLine(), 0); }

    void endLastLine() {
        double width = flushWholeLine();
        // A last word wider than the room is drawn whole, but asks for the height that it would need if broken.
        if (_room.wordWrap && exceeds(width, _room.width)) {
            // A width of 250 in a room of 100 gives ceil(2.5) - 1 = 2 more lines and a rest of 50;
            // exactly 200 gives one more and a rest of 100, which the padding protects from
            // rounding errors. A room of 0 cannot divide, so it counts one.
            const double further = _room.width > 0 ? std::ceil((width - FUZZY_MAX_WIDTH_PADDING) / _room.width) - 1 : 1;
            width -= further * _room.width;
            _lineY += further * _metrics.format.lineStep();
        }
        _layout.size.width = std::max(_layout.size.width, width);
    }

    double flushWholeLine() {
        const double width = std::max(_penX - _metrics.gapAfter(_lastLookedUp), 0.0);
        keepWordOnLine();
        flushLine(width);
        return width;
    }

    void flushLine(double width) {
        if (_line.empty()) return;
        const double spare = _room.width - width;
        for (CharLocation& location : _line) {
            if (_align == TextAlign::CENTER) location.x += std::floor(spare / 2 + 0.5);
            if (_align == TextAlign::RIGHT) location.x += spare;
        }
        _layout.runs.push_back(std::exchange(_line, {}));
    }

    void startLine(double finishedWidth, double penX) {
        _layout.size.width = std::max(_layout.size.width, finishedWidth);
        ++_layout.numLines;
        _lineY += _metrics.format.lineStep();
        _penX = penX;
        _previous = nullptr;
        _gapBeforeWord = 0;
        _wordMayMove = false;
    }

    // startLine has counted the lines before this one, so two lines come to 2 and an empty text to
    // 1. The layout is moved out, so a Typesetter can set one text only.
    BitmapTextLayout finish() {
        ++_layout.numLines;
        _layout.size.height = _lineY + _metrics.format.lineStep() - _metrics.format.leading;
        _layout.alignedWidth = _room.width;
        return std::move(_layout);
    }

    Metrics _metrics;
    const BitmapTextRoom& _room;
    TextAlign _align;
    BitmapTextLayout _layout;
    std::vector<CharLocation> _line;
    std::vector<CharLocation> _word;
    const BitmapGlyph* _previous = nullptr;
    const BitmapGlyph* _lastLookedUp = nullptr;
    double _penX = 0;
    double _lineY = 0;
    double _wordX = 0;
    double _gapBeforeWord = 0;
    /// The first word of a line stays there, however wide it is.
    bool _wordMayMove = false;
};

} // namespace

BitmapTextLayout layOutBitmapText(std::string_view text, const BitmapFontTextFormat& format,
                                  const BitmapTextRoom& room) {
    BitmapTextRoom available = room;
    available.width = std::max(room.width, 0.0);
    const std::u32string whole = decodeUtf8(text);

    std::optional<std::u32string> shortened;
    if (room.truncationText && !room.wordWrap) {
        shortened = truncated(whole, decodeUtf8(*room.truncationText), Metrics{format}, available.width);
    }
    // Centring or right-aligning in infinite room would shift glyphs infinitely far, so the widest
    // line gives the width. Of two centred lines of 80 and 50, the second then moves by 15.
    if (format.align != TextAlign::LEFT && std::isinf(room.width)) {
        available.width = measureBitmapText(text, format, room.width, room.wordWrap).width;
    }

    return Typesetter(format, available, format.align).set(shortened.value_or(whole));
}

Size measureBitmapText(std::string_view text, const BitmapFontTextFormat& format, double width, bool wordWrap) {
    const BitmapTextRoom room{.width = std::max(width, 0.0), .wordWrap = wordWrap};
    // Alignment does not change the size, and setting to the left also works when the width is
    // infinite.
    return Typesetter(format, room, TextAlign::LEFT).set(decodeUtf8(text)).size;
}

} // namespace fennimar

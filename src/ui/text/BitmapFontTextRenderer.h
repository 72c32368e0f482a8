#pragma once

#include <map>

#include "platform/kit/TextRenderer.h"
#include "ui/text/BitmapFontTextFormat.h"
#include "ui/text/BitmapTextLayout.h"

namespace fennimar {

class GlyphBatch;

/// Draws a text in a bitmap font, as one batch of glyphs. A character that the font lacks is left out.
class BitmapFontTextRenderer : public TextRenderer {
public:
    /// Without a format it draws in the small built-in font, in black.
    explicit BitmapFontTextRenderer(SharedTextFormat format = nullptr);

    const SharedTextFormat& textFormat() const { return _textFormat; }
    /// A format that is changed in place shows at the next validation, such as the one that setting it again causes.
    void setTextFormat(SharedTextFormat format);
    void setDisabledTextFormat(const SharedTextFormat& format) { change(_disabledTextFormat, format, Invalid::STYLES); }
    void setSelectedTextFormat(const SharedTextFormat& format) { change(_selectedTextFormat, format, Invalid::STYLES); }
    SharedTextFormat textFormatForState(ControlState state) const;
    void setTextFormatForState(ControlState state, const SharedTextFormat& format);
    /// The most particular format that there is for the owner's state.
    SharedTextFormat currentTextFormat() const;

    /// Whether a single line that is too wide is cut short, and what it then ends in.
    void setTruncateToFit(bool truncate) { change(_truncateToFit, truncate, Invalid::DATA); }
    void setTruncationText(const std::string& text) { change(_truncationText, text, Invalid::DATA); }
    /// Whether a text that is too wide is drawn smaller instead, so that no line is cut short or broken.
    void setShrinkToFit(bool shrink) { change(_shrinkToFit, shrink, Invalid::DATA); }

    /// An outline, a tenth of each glyph's own size thick for each unit of `radius`. It changes no measurement.
    void setTextStroke(bool addStroke, Rgb colour = 0x000000, double radius = 1);
    void setPixelSnapping(bool snapping);
    void setTextureSmoothing(bool smoothing);

    /// What the whole text needs, neither truncated nor cut, on each side that has no explicit size.
    Size measureText() const;
    int numLines() const { return _layout.numLines; }

    double baseline() const override { return currentTextFormat()->baseline(); }
    bool canDraw(std::string_view text) const override { return currentTextFormat()->hasGlyphs(text); }
    VerticalAlign verticalAlign() const override { return currentTextFormat()->verticalAlign; }
    std::string shownText() const override { return text().value_or(""); }
    std::type_index styleTarget() const override { return typeid(BitmapFontTextRenderer); }

protected:
    Size measure() override;
    void layout() override;

    virtual BitmapTextRoom textRoom() const;
    virtual void drawRun(GlyphBatch& batch, const std::vector<CharLocation>& run, const BitmapFontTextFormat& format);

private:
    struct Stroke {
        Rgb colour;
        double radius;

        bool operator==(const Stroke&) const = default;
    };

    /// All that a layout depends on, so that it is kept for as long as this is the same.
    struct Input {
        std::optional<std::string> text;
        BitmapFontTextFormat format;
        BitmapTextRoom room;

        bool operator==(const Input&) const = default;
    };

    void refreshLayout();
    Point batchPosition() const;

    Ref<GlyphBatch> _characterBatch;
    SharedTextFormat _textFormat;
    SharedTextFormat _disabledTextFormat;
    SharedTextFormat _selectedTextFormat;
    std::map<ControlState, SharedTextFormat> _textFormatForState;
    std::optional<Stroke> _stroke;
    std::string _truncationText = "...";
    bool _truncateToFit = true;
    bool _shrinkToFit = false;
    std::optional<Input> _input;
    BitmapTextLayout _layout;
    bool _isBatchStale = true;
};

} // namespace fennimar

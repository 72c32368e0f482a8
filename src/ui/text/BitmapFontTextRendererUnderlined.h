#pragma once

#include "ui/text/BitmapFontTextRenderer.h"

namespace fennimar {

/// A bitmap-font renderer that underlines its text, and draws all of it however little height it has.
class BitmapFontTextRendererUnderlined : public BitmapFontTextRenderer {
public:
    using BitmapFontTextRenderer::BitmapFontTextRenderer;

    /// From the baseline down to the top of the underline.
    double underlineGap() const { return _underlineGap; }
    void setUnderlineGap(double gap) { change(_underlineGap, gap, Invalid::STYLES); }

    std::type_index styleTarget() const override { return typeid(BitmapFontTextRendererUnderlined); }

protected:
    BitmapTextRoom textRoom() const override;
    void drawRun(GlyphBatch& batch, const std::vector<CharLocation>& run, const BitmapFontTextFormat& format) override;

private:
    double _underlineGap = 2;
};

} // namespace fennimar

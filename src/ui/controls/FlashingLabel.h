#pragma once

#include "platform/kit/Label.h"

namespace fennimar {

class BitmapFontTextRenderer;

/// A label whose text blinks between its colour and black, in step with every other flashing label.
///
/// Its factory makes a bitmap-font renderer twice: one for the coloured text and one for the black copy under it. Each
/// draws in a copy of the factory's format, so that colouring this label touches no other text.
class FlashingLabel : public Label {
public:
    explicit FlashingLabel(std::string_view styleName = {}, const std::optional<std::string>& text = std::nullopt);

    /// Until it is set, the format's own.
    void setColour(Rgb colour) { change(_colour, colour, Invalid::STYLES); }
    /// Shows or hides the coloured text.
    void setFlashText(bool shown);

    std::type_index styleTarget() const override { return typeid(FlashingLabel); }

protected:
    void commit() override;
    void layout() override;

private:
    void makeBlackCopy();

    Weak<BitmapFontTextRenderer> _top;
    Ref<BitmapFontTextRenderer> _black;
    std::optional<Rgb> _colour;
    bool _flashText = true;
};

} // namespace fennimar

#pragma once

#include "platform/devicetext/DeviceTextLayout.h"
#include "platform/kit/TextRenderer.h"

namespace fennimar {

class DeviceTextPicture;

/// Draws a plain or marked-up text of any script in the device's fonts, from the top of its rectangle. Lines that it
/// has no room for are left out, but never the first.
class TextFieldTextRenderer : public TextRenderer {
public:
    explicit TextFieldTextRenderer(const DeviceTextFormat& format = {});

    const DeviceTextFormat& textFormat() const { return _textFormat; }
    void setTextFormat(const DeviceTextFormat& format) { change(_textFormat, format, Invalid::STYLES); }
    /// Whether the text is read as `parseMarkup` reads it.
    bool isHTML() const { return _isHTML; }
    void setHTML(bool isHTML) { change(_isHTML, isHTML, Invalid::DATA); }

    /// The height of the lines that show; 0 before the first validation.
    double textHeight() const { return _layout ? _layout->heightOfLinesWithin(height()) : 0; }

    double baseline() const override { return _layout ? _layout->baseline() : 0; }
    std::string shownText() const override { return _shown.text; }
    std::type_index styleTarget() const override { return typeid(TextFieldTextRenderer); }

protected:
    void commit() override;
    Size measure() override;
    void layout() override;

    /// The address of the link under a point, or the empty text.
    std::string linkAt(Point local) const;

private:
    const DeviceTextLayout& layOutIn(double width);

    Ref<DeviceTextPicture> _picture;
    DeviceTextFormat _textFormat;
    bool _isHTML = false;
    StyledText _shown;
    std::optional<DeviceTextLayout> _layout;
    double _layoutWidth = 0;
};

} // namespace fennimar

#pragma once

#include "ui/text/TextFieldTextRenderer.h"

namespace fennimar {

/// A device-font renderer of marked-up text whose links can be tapped.
class HyperlinkTextFieldTextRenderer : public TextFieldTextRenderer {
public:
    /// Bubbles with the address of the link on which a touch has ended.
    static constexpr Event<std::string> URL_TOUCH{"UrlTouch"};

    explicit HyperlinkTextFieldTextRenderer(const DeviceTextFormat& format = {});

private:
    void onTouch(const Touch& touch);
};

} // namespace fennimar

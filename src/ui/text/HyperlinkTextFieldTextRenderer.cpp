/*
 * Reads its text as markup and, when a touch ends on a link, bubbles that link's address; a touch
 * that ends elsewhere bubbles nothing.
 */
#include "ui/text/HyperlinkTextFieldTextRenderer.h"

namespace fennimar {

HyperlinkTextFieldTextRenderer::HyperlinkTextFieldTextRenderer(const DeviceTextFormat& format)
    : TextFieldTextRenderer(format) {
    setHTML(true);
    listen(*this, TOUCH, &HyperlinkTextFieldTextRenderer::onTouch);
}

void HyperlinkTextFieldTextRenderer::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::ENDED) return;
    if (const std::string address = linkAt(touch.positionIn(*this)); !address.empty()) bubble(URL_TOUCH, address);
}

} // namespace fennimar

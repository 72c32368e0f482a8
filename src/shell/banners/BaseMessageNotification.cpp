#include "shell/banners/BaseMessageNotification.h"

#include "platform/display/Layout.h"
#include "style/StyleNames.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

namespace {

/// Keeps a line that only just fits off the screen's edge and the buttons.
constexpr double SIDE_PADDING = 0.1;

} // namespace

BaseMessageNotification::BaseMessageNotification(const std::string& message, bool showClose)
    : BaseNotification(showClose) {
    _message = addChild(make<FallbackLabel>(StyleNames::WHITE_BIG_TYPEWRITER_FALLBACK_LABEL, message));
    _message->setWordWrap(true);
    _message->setPadding(0, SIDE_PADDING * _contentArea.height);
    stretchOver(*_message, _contentArea);
}

} // namespace fennimar

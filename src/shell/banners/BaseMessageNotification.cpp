#include "shell/banners/BaseMessageNotification.h"

#include "platform/display/Layout.h"
#include "style/StyleNames.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

BaseMessageNotification::BaseMessageNotification(const std::string& message, bool showClose)
    : BaseNotification(showClose) {
    _message = addChild(make<FallbackLabel>(StyleNames::WHITE_BIG_TYPEWRITER_FALLBACK_LABEL, message));
    _message->setWordWrap(true);
    stretchOver(*_message, _contentArea);
}

} // namespace fennimar

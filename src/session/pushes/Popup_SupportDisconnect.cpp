/*
 * Wraps the support form for lost connections in a popup, as its single tab, and adds no behaviour
 * of its own.
 */
#include "session/pushes/Popup_SupportDisconnect.h"

#include "shell/text/StringData.h"
#include "social/support/Screen_Support_Support_Disconnect.h"

namespace fennimar {

Popup_SupportDisconnect::Popup_SupportDisconnect() {
    setTabs({{
        .label = StringData::getString("SUPPORT_SUPPORT_TITLE"),
        .screen = screenOf<Screen_Support_Support_Disconnect>(),
    }});
}

} // namespace fennimar

/*
 * Sets up the tabs of the help popup and opens it at the requested one. The page is passed on as a
 * plain index, so the list of tabs must keep the order of `Page`: `FEATURES` is 0 and `SUPPORT` is
 * 4.
 */
#include "social/support/Popup_Support.h"

#include "shell/text/StringData.h"
#include "social/support/Screen_Support_Chips.h"
#include "social/support/Screen_Support_Features.h"
#include "social/support/Screen_Support_HandRanks.h"
#include "social/support/Screen_Support_Support.h"
#include "social/support/Screen_Support_Troubleshoot.h"

namespace fennimar {

namespace {

template <class Screen>
TabData tab(std::string_view labelId) {
    return {.label = StringData::getString(labelId), .screen = screenOf<Screen>()};
}

} // namespace

Popup_Support::Popup_Support(Page first) {
    setInitialTab(static_cast<int>(first));
    setTabs({
        tab<Screen_Support_Features>("SUPPORT_FEATURES_TITLE"),
        tab<Screen_Support_Chips>("SUPPORT_CHIPS_TITLE"),
        tab<Screen_Support_HandRanks>("SUPPORT_HAND_RANKS_TITLE"),
        tab<Screen_Support_Troubleshoot>("SUPPORT_TROUBLESHOOT_TITLE"),
        tab<Screen_Support_Support>("SUPPORT_SUPPORT_TITLE"),
    });
}

} // namespace fennimar

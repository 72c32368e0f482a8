/*
 * Fills a list with problems and their solutions, one row for each id, in the order of the ids.
 */
#include "social/support/Screen_Support_Troubleshoot.h"

#include "shell/text/StringData.h"
#include "social/support/TroubleshootData.h"
#include "style/Theme.h"
#include "ui/lists/List.h"

namespace fennimar {

namespace {

/// The ids of the solutions; a problem's is the same with "_TITLE".
constexpr std::string_view TOPICS[] = {
    "GAME_NOT_LOADING", "SMOOTH_GAMEPLAY", "FACEBOOK_ERRORS",     "ACCOUNT_SECURITY",
    "THIRD_PARTY",      "SPAM_AND_ABUSE",  "MORE_SUPPORT_TOPICS",
};

} // namespace

void Screen_Support_Troubleshoot::initialize() {
    const auto list = addChild(make<List>(Theme::TROUBLESHOOT_LIST));
    list->setSize(size());
    // The rows are there to be read, and choosing one would lead nowhere.
    list->setSelectable(false);
    list->setCustomItemRendererStyleName(Theme::TROUBLESHOOT_LIST_DEFAULT_LIST_ITEM_RENDERER);
    // "THIRD_PARTY" takes its heading from "THIRD_PARTY_TITLE" and its solution from
    // "THIRD_PARTY". The view is copied to a string so that the suffix can be joined on.
    for (const std::string_view id : TOPICS) {
        list->dataProvider().add(
            make<TroubleshootData>(StringData::getString(std::string(id) + "_TITLE"), StringData::getString(id)));
    }
}

} // namespace fennimar

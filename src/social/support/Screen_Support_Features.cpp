/*
 * Fills a scrolling list with the game's features from a constant table, whose order is the order
 * on the page. Each entry becomes a `FeatureData` with its two texts looked up and its texture
 * fetched, and the rows draw their text through `FeatureListAccessory`. The pool for those text
 * parts is installed on the screen before the list is created.
 */
#include "social/support/Screen_Support_Features.h"

#include "shell/Kernel.h"
#include "shell/text/StringData.h"
#include "social/support/FeatureData.h"
#include "social/support/FeatureListAccessory.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/lists/AccessoryPool.h"
#include "ui/lists/List.h"

namespace fennimar {

namespace {

using namespace Resource;

// Fewer than the twenty features, since pooled text parts can be used again for other rows.
constexpr int POOLED_TEXTS = 7;

struct Feature {
    /// Of the description; the name's is the same with "_TITLE".
    std::string_view textId;
    // Given for each feature and not derived from `textId`, as the two don't always match: the
    // last two entries share one picture.
    std::string_view picture;
};

constexpr Feature FEATURES[] = {
    {"FEATURE_BONUS_CARDS", GFX_SUPPORT_FEATURES_BONUS_CARDS},
    {"FEATURE_DAILY_BONUS", GFX_SUPPORT_FEATURES_DAILY_BONUS},
    {"FEATURE_PROGRESSIVE_JACKPOT", GFX_SUPPORT_FEATURES_PROGRESSIVE_JACKPOT},
    {"FEATURE_ZADIR_IVOVU", GFX_SUPPORT_FEATURES_ZADIR_IVOVU},
    {"FEATURE_THE_A_LIST", GFX_SUPPORT_FEATURES_THE_A_LIST},
    {"FEATURE_P4P", GFX_SUPPORT_FEATURES_P4P},
    {"FEATURE_LAST_ONE_ALIVE", GFX_SUPPORT_FEATURES_LAST_ONE_ALIVE},
    {"FEATURE_SPOT_THE_VESKO", GFX_SUPPORT_FEATURES_SPOT_THE_VESKO},
    {"FEATURE_SPIN_2_WIN", GFX_SUPPORT_FEATURES_SPIN_2_WIN},
    {"FEATURE_LUCKY_STARS", GFX_SUPPORT_FEATURES_LUCKY_STARS},
    {"FEATURE_WINNING_DECK", GFX_SUPPORT_FEATURES_THE_WINNING_DECK},
    {"FEATURE_NCG", GFX_SUPPORT_FEATURES_NCG},
    {"FEATURE_PRIVATE_ROOMS", GFX_SUPPORT_FEATURES_PRIVATE_ROOM},
    {"FEATURE_HIDE", GFX_SUPPORT_FEATURES_HIDE},
    {"FEATURE_TABLE_KING", GFX_SUPPORT_FEATURES_TABLE_KING},
    {"FEATURE_LOVE", GFX_SUPPORT_FEATURES_LOVE},
    {"FEATURE_BULLION", GFX_SUPPORT_FEATURES_BULLION},
    {"FEATURE_ELITE", GFX_SUPPORT_FEATURES_ELITE},
    {"FEATURE_SIT_OUT", GFX_SUPPORT_FEATURES_FAQ},
    {"FEATURE_TOP_UP", GFX_SUPPORT_FEATURES_FAQ},
};

} // namespace

void Screen_Support_Features::initialize() {
    AccessoryPool<FeatureListAccessory>::install(*this, POOLED_TEXTS);
    const auto list = addChild(make<List>(Theme::TROUBLESHOOT_LIST));
    list->setSize(size());
    // The rows are only for reading, so a tap selects nothing.
    list->setSelectable(false);
    list->setItemRendererFactory(FeatureListAccessory::itemRendererFactory);
    for (const auto& [textId, picture] : FEATURES) {
        // `textId` is a view, which can't be joined to a literal with `+`, hence the copy into a
        // string. "FEATURE_LOVE" gives the title "FEATURE_LOVE_TITLE" and itself names the
        // description.
        list->dataProvider().add(make<FeatureData>(StringData::getString(std::string(textId) + "_TITLE"),
                                                   StringData::getString(textId), Kernel::texture(picture)));
    }
}

} // namespace fennimar

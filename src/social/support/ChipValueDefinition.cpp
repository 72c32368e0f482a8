/*
 * Draws one row of the legend into a given area, by the fractions of the `Column` constants. The
 * names come from the two lists of `MoneyUtil`, split once into a shared `Units`, and the count of
 * short names decides how many ranks there are. Each rank above the first is explained by the one
 * below it, as 1000 of that unit.
 */
#include "social/support/ChipValueDefinition.h"

#include <fmt/core.h>

#include "platform/core/Fields.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "shell/Kernel.h"
#include "shell/text/MoneyUtil.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "style/theme/Recipes.h"

namespace fennimar {

namespace {

using namespace Resource;

/// Of the row's height.
constexpr double CHIP_HEIGHT = 0.64;

/// From the second unit up; the units beyond these have the plain chip.
constexpr const char* CHIPS[] = {GFX_SUPPORT_CHIPS_1, GFX_SUPPORT_CHIPS_2, GFX_SUPPORT_CHIPS_3, GFX_SUPPORT_CHIPS_4,
                                 GFX_SUPPORT_CHIPS_5, GFX_SUPPORT_CHIPS_6, GFX_SUPPORT_CHIPS_7};

// Ranks start at 1 and fields at 0, hence the subtraction. Blanks around a name are trimmed.
struct Units {
    Fields shorts{MoneyUtil::Short_Cash_Exts()};
    Fields longs{MoneyUtil::Long_Cash_Exts()};

    std::string shortName(int rank) const { return std::string(trim(shorts.text(rank - 1))); }
    std::string name(int rank) const { return std::string(trim(longs.text(rank - 1))); }
};

} // namespace

int ChipValueDefinition::LENGTH() {
    return perRun<Units>().shorts.size();
}

ChipValueDefinition::ChipValueDefinition(int rank, const Rect& area) {
    // The lowest and the highest row get no chip, which leaves their icon column free for the
    // words that `Screen_Support_Chips` writes there. Rank 2 takes the first of `CHIPS` and rank 8
    // the last.
    if (rank > 1 && rank < LENGTH()) {
        const auto chip = addChild(Kernel::image(isIndexOf(rank - 2, CHIPS) ? CHIPS[rank - 2] : GFX_CHIPS_1));
        fitHeight(*chip, CHIP_HEIGHT * area.height);
        centreIn(*chip, ICON.in(area));
    }

    const auto write = [&](Column column, std::string_view style, const std::string& text) {
        const auto label = addChild(make<Label>(style, text));
        stretchOver(*label, column.in(area));
        return label;
    };
    const Units& units = perRun<Units>();
    const auto name = write(NAME, Theme::WHITE_TINY_BOLD_TIGHT_LEFT_LABEL, units.name(rank));
    name->setWordWrap(false);
    name->setTextRendererFactory(
        styles::bitmapText(TextFormat::DEFAULT_FONT_WHITE_TINY_BOLD_TIGHT_LEFT, {.fit = styles::Fit::CUT}));
    write(SHORT_NAME, Theme::WHITE_TINY_BOLD_TIGHT_CENTER_LABEL, units.shortName(rank));
    // Rank 1 has no lower unit to be compared with.
    if (rank > 1) {
        write(VALUE, Theme::WHITE_TINY_BOLD_TIGHT_LEFT_LABEL,
              fmt::format("1 {} = 1000 {}", units.name(rank), units.name(rank - 1)));
    }
}

} // namespace fennimar

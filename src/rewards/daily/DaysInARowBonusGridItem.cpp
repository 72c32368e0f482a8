/*
 * Draws one day of the run in layers: background, text, masked chips and a coloured border. The
 * place in the run picks the frame and the chip icon, while the comparison with the current day
 * picks the text and the colours. With currentDay 2, items 0 and 1 are past, item 2 is today, and
 * items 3 and 4 are still to come.
 */
#include "rewards/daily/DaysInARowBonusGridItem.h"

#include <array>

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "rewards/daily/DaysInARowBonusGrid.h"
#include "shell/Kernel.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

using namespace Resource;

namespace {

constexpr Rect VALUE{0.05, 0, 0.9, 0.4};

// The three pictures of a frame share one outline and are stretched over the same area, so they
// have to be replaced together.
struct Frame {
    std::string_view background;
    std::string_view mask;
    std::string_view border;
};

constexpr Frame FIRST{GFX_DAILY_BONUS_DAYS_IN_A_ROW_START, GFX_DAILY_BONUS_DAYS_IN_A_ROW_START_MASK,
                      GFX_DAILY_BONUS_DAYS_IN_A_ROW_START_BORDER};
constexpr Frame MIDDLE{GFX_DAILY_BONUS_DAYS_IN_A_ROW_MIDDLE, GFX_DAILY_BONUS_DAYS_IN_A_ROW_MIDDLE_MASK,
                       GFX_DAILY_BONUS_DAYS_IN_A_ROW_MIDDLE_BORDER};
constexpr Frame LAST{GFX_DAILY_BONUS_DAYS_IN_A_ROW_END, GFX_DAILY_BONUS_DAYS_IN_A_ROW_END_MASK,
                     GFX_DAILY_BONUS_DAYS_IN_A_ROW_END_BORDER};

// Ties the tables below to the length of the run. If that grows, the new entries must be filled
// in, as missing ones would be left empty without an error.
template <class T>
using EachDay = std::array<T, DaysInARowBonusGrid::MAX_DAYS_IN_A_ROW>;

// Only the two ends have a shape of their own; the days between them share one.
constexpr EachDay<Frame> FRAMES{FIRST, MIDDLE, MIDDLE, MIDDLE, LAST};
constexpr EachDay<std::string_view> CHIP_ICONS{
    GFX_DAILY_BONUS_DAYS_IN_A_ROW_CHIPS_1, GFX_DAILY_BONUS_DAYS_IN_A_ROW_CHIPS_2, GFX_DAILY_BONUS_DAYS_IN_A_ROW_CHIPS_3,
    GFX_DAILY_BONUS_DAYS_IN_A_ROW_CHIPS_4, GFX_DAILY_BONUS_DAYS_IN_A_ROW_CHIPS_5,
};

Ref<Image> stretched(std::string_view picture, const Rect& area) {
    auto image = Kernel::image(picture);
    stretchOver(*image, area);
    return image;
}

} // namespace

DaysInARowBonusGridItem::DaysInARowBonusGridItem(double width, double height, int dayIndex, int currentDay,
                                                 double dayBonus) {
    const Rect area{0, 0, width, height};
    // An index outside the run throws here, before anything has been drawn.
    const Frame& frame = FRAMES.at(dayIndex);
    const bool isToday = dayIndex == currentDay;
    const bool isFuture = dayIndex > currentDay;

    addChild(stretched(frame.background, area));
    // Past days and today show their amount, while a future day shows its number, counted from 1
    // for the player: index 3 reads as day 4.
    addText(
        *this, isToday ? Theme::DAYS_IN_A_ROW_DAY_VALUE_RED : Theme::DAYS_IN_A_ROW_DAY_VALUE_GOLD,
        isFuture ? StringData::getString("DAILY_BONUS_ELITE_DAY_IN_A_ROW", dayIndex + 1) : MoneyUtil::chips(dayBonus),
        partOf(area, VALUE));

    // The chips sit in a sprite of their own, so that the mask cuts them to the frame's shape and
    // leaves the text and border whole.
    const auto chips = addChild(make<Sprite>());
    addPicture(*chips, CHIP_ICONS.at(dayIndex), area, Anchor::BOTTOM);
    chips->setMask(stretched(frame.mask, area));

    // The border is added last, to lie over the edges of the background and chips.
    const auto border = addChild(stretched(frame.border, area));
    border->setColour(isToday ? CURRENT_COLOUR : isFuture ? FUTURE_COLOUR : PREVIOUS_COLOUR);
}

} // namespace fennimar

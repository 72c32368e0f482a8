/*
 * Lays out a banner with a badge at the left, chips at the right and three lines of text between
 * them. The amount is shown to members and others alike; the player's status, read once during
 * construction, changes only the verdict above it. A later change of status therefore needs a new
 * banner.
 */
#include "rewards/daily/DailyEliteBonusBanner.h"

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "session/UserData.h"
#include "shell/Kernel.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr double FAINT_ALPHA = 0.3;

// Of the banner.
constexpr Rect LEFT_END{0.01, 0, 0.19, 1};
constexpr Rect RIGHT_END{0.8, 0, 0.19, 1};
constexpr Rect HEADING{0.2, 0.1, 0.6, 0.24};
// The three lines meet without a gap: the heading ends at 0.34, where the verdict starts, and the
// verdict ends at 0.66, where the amount starts.
constexpr Rect VERDICT{0.2, 0.34, 0.6, 0.32};
constexpr Rect AMOUNT{0.2, 0.66, 0.6, 0.24};

// Of either end.
constexpr Rect EMBLEM{0.1, 0.12, 0.8, 0.76};
constexpr Rect PLUS{0.62, 0.12, 0.28, 0.28};

} // namespace

DailyEliteBonusBanner::DailyEliteBonusBanner(double width, double height, double eliteChipBonus) {
    using namespace Resource;
    const Rect area{0, 0, width, height};
    addChild(nineSlice(Kernel::texture(GFX_DAILY_BONUS_ELITE_BONUS_BANNER_BG), area));

    const Rect left = partOf(area, LEFT_END);
    addPicture(*this, GFX_DAILY_BONUS_ELITE_BONUS_ELITE_STARBURST, left);
    addPicture(*this, GFX_DAILY_BONUS_ELITE_BONUS_ELITE_BADGE, partOf(left, EMBLEM));

    const Rect right = partOf(area, RIGHT_END);
    const auto burst = addPicture(*this, GFX_DAILY_BONUS_ELITE_BONUS_ELITE_STARBURST, right);
    burst->setAlpha(FAINT_ALPHA);
    // Negating the present scale mirrors the burst and keeps the size that it was fitted to; a
    // plain -1 would lose that size. The flip can move the picture out of its place, so it is
    // centred again afterwards.
    burst->setScaleX(-burst->scaleX());
    centreIn(*burst, right);
    addPicture(*this, GFX_DAILY_BONUS_ELITE_BONUS_CHIPS, partOf(right, EMBLEM));
    addPicture(*this, GFX_DAILY_BONUS_PLUS, partOf(right, PLUS));

    addText(*this, Theme::BLUE_SMALL_BOLD_LABEL, StringData::getString("DAILY_BONUS_ELITE_BONUS"),
            partOf(area, HEADING));
    const char* verdictId =
        UserData::Instance().getEliteStatus() ? "DAILY_BONUS_ELITE_BONUS_EARNED" : "DAILY_BONUS_ELITE_BONUS_NOT_EARNED";
    // The verdict is built by hand because it has to wrap, and it is stretched over its whole area
    // to give the lines their width.
    const auto verdict = addChild(make<Label>(Theme::WHITE_SMALL_BOLD_TIGHT_LABEL, StringData::getString(verdictId)));
    verdict->setWordWrap(true);
    stretchOver(*verdict, partOf(area, VERDICT));
    addText(*this, Theme::BLUE_SMALL_BOLD_TIGHT_LABEL,
            StringData::getString("DAILY_BONUS_ELITE_BONUS_VALUE", MoneyUtil::getShortenedCashString(eliteChipBonus)),
            partOf(area, AMOUNT));
}

} // namespace fennimar

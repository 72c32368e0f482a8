/*
 * Builds the card panel once, in its constructor, from areas given as fractions of the panel's
 * size. An empty bonusCard means that there is no room for a new card, which swaps the face for a
 * lock and adds a line of text.
 */
#include "rewards/daily/DailyBonusCards.h"

#include "platform/display/Image.h"
#include "platform/kit/Label.h"
#include "rewards/cards/BonusCards.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr Rect RAYS{0, 0, 1, 0.86};
constexpr Rect HEADING{0.04, 0.04, 0.92, 0.1};
// The card ends at 0.68 of the height and the strip begins at 0.77, which leaves room for the
// "slots full" text between them.
constexpr Rect CARD{0.1, 0.18, 0.8, 0.5};
constexpr Rect SLOTS_FULL{0.04, 0.69, 0.92, 0.08};
constexpr Rect STRIP{0.025, 0.77, 0.95, 0.2};
constexpr double STRIP_GAP = 0.005;

} // namespace

DailyBonusCards::DailyBonusCards(double width, double height, const std::string& bonusCard) {
    const Rect area{0, 0, width, height};
    addPicture(*this, Resource::GFX_DAILY_BONUS_CARD_BG, partOf(area, RAYS));
    addText(*this, Theme::GOLD_LARGE_TYPEWRITER_BOLD_FN_LABEL, StringData::getString("DAILY_BONUS_YOUR_BONUS_CARD"),
            partOf(area, HEADING));

    const std::string face = Resource::getCardSprite("PLAYER", bonusCard);
    addPicture(*this, face.empty() ? Resource::GFX_DAILY_BONUS_CARD_LOCKED : face, partOf(area, CARD));
    if (bonusCard.empty()) {
        addText(*this, Theme::WHITE_MEDIUM_BOLD_LABEL, StringData::getString("DAILY_BONUS_FULL_CARD_SLOTS"),
                partOf(area, SLOTS_FULL));
    }

    const Rect stripArea = partOf(area, STRIP);
    // The gap is a share of the whole panel's height, not of the strip's: a panel 400 high gives a
    // gap of 2.
    const auto strip = addChild(make<BonusCards>(stripArea.width, stripArea.height, STRIP_GAP * height));
    strip->setPosition(stripArea.x, stripArea.y);
    // The strip is for display here, so its cards take no touches.
    strip->setTouchable(false);
}

} // namespace fennimar

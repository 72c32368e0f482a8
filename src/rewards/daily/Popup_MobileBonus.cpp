/*
 * Shows one large chip with the bonus amount printed on it, and a single button to accept. The
 * amount is kept from construction until init, where the content is built.
 */
#include "rewards/daily/Popup_MobileBonus.h"

#include "platform/display/Image.h"
#include "platform/kit/Label.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

/// Of the content area.
constexpr Rect CHIP{0, 0.09, 1, 0.821};
/// Of the chip.
constexpr Rect INLAY{0.22, 0.3, 0.56, 0.4};

} // namespace

Popup_MobileBonus::Popup_MobileBonus(double bonusAmount) : _bonusAmount(bonusAmount) {
    setTitle(StringData::getString("MOBILE_BONUS_TITLE"));
    setShowClose(false);
    setButtons({{.label = StringData::getString("ACCEPT")}});
}

void Popup_MobileBonus::init() {
    YoltBluePatternPopup::init();
    const auto chip = addPicture(*_content, Resource::GFX_MOBILE_BONUS_CHIP, partOf(contentBounds(), CHIP));
    // The text is placed by the bounds of the chip as drawn, not by the area it was given, so the
    // amount stays on the inlay if the picture does not fill that area. It is shortened and has no
    // decimals.
    addText(*_content, Theme::BLACK_HUGE_BOLD_LABEL,
            MoneyUtil::getShortenedCashString(_bonusAmount, {.decimalPlaces = 0, .fixedDecimalPlaces = true}),
            partOf(chip->bounds(), INLAY));
}

} // namespace fennimar

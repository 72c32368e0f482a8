/*
 * Presents today's bonus in two parts: the chips and how they add up on the left, the card on the
 * right. The constructor sets the title and buttons, and init builds the content from the stored
 * data and then reports the total to the server. The chip counts are read from the profile while
 * the content is built, so they show the balance of that moment.
 */
#include "rewards/daily/Popup_DailyBonus.h"

#include "platform/display/Image.h"
#include "platform/kit/Label.h"
#include "rewards/cards/Popup_BonusCards.h"
#include "rewards/daily/DailyBonusCards.h"
#include "rewards/daily/DailyEliteBonusBanner.h"
#include "rewards/daily/DaysInARowBonusGrid.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

// This one number sets the divide between the two sides and also the width of the accept button,
// which keeps the button in line with the bonus side.
constexpr double BONUS_SHARE = 0.68;
constexpr double UNEARNED_ALPHA = 0.3;

// Of the content area.
constexpr Rect BONUS_SIDE{0, 0, BONUS_SHARE, 1};
constexpr Rect CARD_SIDE{BONUS_SHARE, 0, 1 - BONUS_SHARE, 1};
// Centred on the divide: it runs from 0.67 to 0.69.
constexpr Rect SEPARATOR{BONUS_SHARE - 0.01, 0.1, 0.02, 0.8};

// Of the bonus side.
constexpr Rect BANNER{0.04, 0.04, 0.92, 0.22};
// From here down the rows must not overlap: the grid ends at 0.58, the heading at 0.685, the sum
// line at 0.86 and the total at 0.985.
constexpr Rect GRID{0.04, 0.3, 0.92, 0.28};
constexpr Rect HEADING{0.04, 0.605, 0.92, 0.08};
constexpr Rect SUM_LINE{0.04, 0.69, 0.92, 0.17};
constexpr Rect TOTAL_LINE{0.04, 0.875, 0.92, 0.11};

// Of the sum line.
constexpr Rect PREVIOUS_CHIPS{0, 0, 0.25, 1};
constexpr Rect PLUS{0.26, 0, 0.06, 1};
constexpr Rect CHIP_PILE{0.34, 0, 0.2, 1};
constexpr Rect VIP_CHIPS{0.54, 0, 0.12, 1};
constexpr Rect EQUALS{0.68, 0, 0.06, 1};
constexpr Rect TOTAL_CHIPS{0.75, 0, 0.25, 1};

// Of a chip count.
constexpr Rect COUNT_TITLE{0, 0.15, 1, 0.35};
constexpr Rect COUNT_VALUE{0, 0.5, 1, 0.35};

// Works for a view whose constructor takes width, height and one piece of data. The view lays
// itself out from 0, 0 and is moved into place afterwards.
template <class View, class Data>
void addView(Sprite& parent, const Rect& area, const Data& data) {
    parent.addChild(make<View>(area.width, area.height, data))->setPosition(area.x, area.y);
}

} // namespace

Popup_DailyBonus::Popup_DailyBonus(DailyBonusData data) : _data(std::move(data)) {
    setTitle(StringData::getString("DAILY_BONUS_TITLE"));
    // With the close button hidden, the player leaves by the buttons below.
    setShowClose(false);
    setButtons({
        {.label = StringData::getString("DAILY_BONUS_ACCEPT"),
         .width = BONUS_SHARE * BUTTON_AREA().width,
         .name = "AcceptButton"},
        {.label = StringData::getString("DAILY_BONUS_VIEW_MY_CARDS"),
         .triggeredHandler = [] { PopupManager::Instance().push(make<Popup_BonusCards>()); },
         .name = "ViewMyCards"},
    });
}

void Popup_DailyBonus::init() {
    YoltBasePopup::init();
    _bgOverlay->setVisible(false);
    addBonusSide(partOf(contentBounds(), BONUS_SIDE));
    addPicture(*_content, Resource::GFX_PRIVATE_ROOM_SEPARATOR, partOf(contentBounds(), SEPARATOR));
    addView<DailyBonusCards>(*_content, partOf(contentBounds(), CARD_SIDE), _data.bonusCard);

    // This is sent here and not by the accept button, which has no handler. It comes after the sum
    // line has read the old balance.
    sendToZone("aBC", Json::object({{"value", _data.totalBonusCash}}));
}

void Popup_DailyBonus::addBonusSide(const Rect& side) {
    // The banner gets the potential VIP bonus even for a player who is not a member, as it words
    // the two cases itself.
    addView<DailyEliteBonusBanner>(*_content, partOf(side, BANNER), _data.potentialEliteBonusCash);
    addView<DaysInARowBonusGrid>(*_content, partOf(side, GRID), _data);
    addText(*_content, Theme::DAILY_BONUS_TODAYS_BONUS_LABEL, StringData::getString("DAILY_BONUS_TODAYS_BONUS"),
            partOf(side, HEADING));
    addSumLine(partOf(side, SUM_LINE));
    addText(*_content, Theme::GOLD_BIG_BOLD_LABEL, MoneyUtil::chips(_data.totalBonusCash), partOf(side, TOTAL_LINE));
}

void Popup_DailyBonus::addSumLine(const Rect& line) {
    const UserData& player = UserData::Instance();
    addChipCount("DAILY_BONUS_PREVIOUS_CHIPS", player.chipCount(), partOf(line, PREVIOUS_CHIPS));
    addPicture(*_content, Resource::GFX_DAILY_BONUS_PLUS, partOf(line, PLUS));
    addPicture(*_content, Resource::GFX_DAILY_BONUS_CHIP_PILE, partOf(line, CHIP_PILE));
    // The VIP chips keep their place in the sum for everyone and are merely faded for players
    // without the membership.
    const auto vipChips = addPicture(*_content, Resource::GFX_DAILY_BONUS_ELITE_BONUS_CHIPS, partOf(line, VIP_CHIPS));
    vipChips->setAlpha(player.getEliteStatus() ? 1 : UNEARNED_ALPHA);
    addPicture(*_content, Resource::GFX_DAILY_BONUS_EQUALS, partOf(line, EQUALS));
    // This relies on a balance that does not yet hold the bonus: 5000 chips and a bonus of 1200
    // show as 6200. A balance already credited would count the bonus twice.
    addChipCount("DAILY_BONUS_YOUR_TOTAL_CHIPS", player.chipCount() + _data.totalBonusCash, partOf(line, TOTAL_CHIPS));
}

// Title and value meet at the middle of the area, with an equal margin above and below.
void Popup_DailyBonus::addChipCount(std::string_view titleId, double chips, const Rect& area) {
    addText(*_content, Theme::BLUE_SMALL_LABEL, StringData::getString(titleId), partOf(area, COUNT_TITLE));
    addText(*_content, Theme::DAILY_BONUS_CHIP_VALUE_LABEL, MoneyUtil::chips(chips), partOf(area, COUNT_VALUE));
}

} // namespace fennimar

/*
 * Lays out a sit-and-go offer as four facts, a line of rules and three prize columns, parted by
 * separators. The constructor keeps the offer and sets the title and the button, and init() then
 * fills the content from that kept copy; only the player's name comes from elsewhere, from
 * UserData. A tap on the button hands an empty JSON object to the inherited takeSeat().
 */
#include "game/cashier/Popup_TournamentBuyIn.h"

#include "game/play/SharedViews.h"
#include "platform/kit/Label.h"
#include "session/UserData.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"
#include "ui/controls/FallbackButton.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

namespace {

constexpr const char* BUY_IN_BUTTON_NAME = "buyin";

constexpr std::array SEPARATOR_YS{0.066, 0.414, 0.653};
constexpr double FIRST_FACT_TOP = 0.119;
// The four rows run from 0.119 to 0.119 + 3 * 0.067 = 0.32, above the separator at 0.414. A fifth
// would still fit at 0.387, but a sixth, at 0.454, would fall below it.
constexpr double FACT_PITCH = 0.067;
/// From the middle, in heights of the content area.
constexpr double FACT_TITLE_OFFSET = -0.424;
constexpr double FACT_VALUE_OFFSET = 0.2;
constexpr Point RULES_CORNER{0.104, 0.482};
// Together with the corner this centres the block: 0.104 + 0.792 leaves 0.104 on the right as
// well.
constexpr double RULES_WIDTH = 0.792;

struct PrizeColumn {
    std::string_view place;
    double left;
    double width;
    double titleTop;
    double valueTop;
    std::string_view titleStyle;
    std::string_view valueStyle;
};

// The index of a column is also the index into the offer's prizePercents, so the order must stay
// first, second, third, although the first place stands in the middle of the popup. The columns
// span 0.04 to 0.29, 0.33 to 0.67 and 0.71 to 0.96, with gaps of 0.04.
constexpr std::array<PrizeColumn, 3> PRIZE_COLUMNS{{
    {"1ST", 0.33, 0.34, 0.745, 0.838, Theme::GOLD_BIG_BOLD_LABEL, Theme::WHITE_BIG_BOLD_LABEL},
    {"2ND", 0.04, 0.25, 0.777, 0.833, Theme::SILVER_LARGE_LABEL, Theme::WHITE_LARGE_LABEL},
    {"3RD", 0.71, 0.25, 0.777, 0.833, Theme::BRONZE_LARGE_LABEL, Theme::WHITE_LARGE_LABEL},
}};

} // namespace

// The base class is initialised before the member, so the seat is read before the offer is moved
// away. The body must use _offer, not the emptied parameter.
Popup_TournamentBuyIn::Popup_TournamentBuyIn(TournamentOffer offer)
    : BaseBuyInPopup(offer.seat), _offer(std::move(offer)) {
    setTitle(StringData::getString("TOURNAMENT_BUY_IN_TITLE"));
    setButtons({{.label = StringData::getString("BUY_IN"),
                 .triggeredHandler = guarded([this] { takeSeat(Json::object()); }),
                 .name = BUY_IN_BUTTON_NAME}});
    // Has to follow setButtons(), which makes the button that is looked up here.
    _buttons->getButtonByName(BUY_IN_BUTTON_NAME)->setEnabled(_offer.buyinAllowed);
}

void Popup_TournamentBuyIn::init() {
    BaseBuyInPopup::init();
    for (const double y : SEPARATOR_YS) addSeparator(y);
    addFacts();
    addLabel(Theme::BLUE_LARGE_BOLD_LABEL,
             StringData::getString("TOURNAMENT_RULES", MoneyUtil::chips(_offer.tournamentFee), _offer.blindSpeed),
             RULES_CORNER, RULES_WIDTH);
    addPrizes();
}

void Popup_TournamentBuyIn::addFacts() {
    addFact(0, "TABLE_NAME", make<Label>(Theme::WHITE_MEDIUM_LEFT_LABEL, _offer.tableName));
    addFact(1, "PLAYERS", make<Label>(Theme::WHITE_MEDIUM_LEFT_LABEL, std::to_string(_offer.playerCount)));
    addFact(2, "PLAYER_NAME",
            make<FallbackLabel>(Theme::WHITE_MEDIUM_LEFT_FALLBACK_LABEL, UserData::Instance().userName()));
    addFact(3, "BANK", make<Label>(Theme::WHITE_MEDIUM_LEFT_LABEL, MoneyUtil::chips(_offer.bankValue)));
}

// Both offsets are measured in heights of the content area, so title and value stay 0.624 heights
// apart however wide the area is.
void Popup_TournamentBuyIn::addFact(int row, std::string_view titleId, const Ref<Label>& value) {
    const Point middle = contentPoint({0.5, FIRST_FACT_TOP + row * FACT_PITCH});
    const auto title = make<Label>(Theme::WHITE_MEDIUM_BOLD_LEFT_LABEL, StringData::getString(titleId) + ":");
    _content->addChild(title)->setPosition(middle.x + FACT_TITLE_OFFSET * _contentArea.height, middle.y);
    _content->addChild(value)->setPosition(middle.x + FACT_VALUE_OFFSET * _contentArea.height, middle.y);
}

void Popup_TournamentBuyIn::addPrizes() {
    for (std::size_t place = 0; place < PRIZE_COLUMNS.size(); ++place) {
        const PrizeColumn& column = PRIZE_COLUMNS[place];
        addLabel(column.titleStyle, StringData::getString("PRIZE_TITLE", column.place), {column.left, column.titleTop},
                 column.width);
        addLabel(column.valueStyle, StringData::getString("PRIZE", numberText(_offer.prizePercents[place]) + "%"),
                 {column.left, column.valueTop}, column.width);
    }
}

// Does nothing unless a GameBottomBar exists; only then is the central panel fetched and changed.
void Popup_TournamentBuyIn::onSeatGivenBack() {
    if (GameBottomBar::instanceExists()) SharedViews::centralPanel().changeState(CentralPanel::CENTRAL_PANEL_STATE_SIT);
}

} // namespace fennimar

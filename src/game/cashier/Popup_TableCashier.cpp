/*
 * Lets the player choose the amount to bring to the table: the minimum, the maximum or a value
 * from the slider. The constructor settles the limits and the buttons, and init() then builds the
 * controls that the button handlers read. A tap runs buyin(), which opens the shop if the bank is
 * short and otherwise hands the amount and the two choices to sendBuyIn(), which subclasses may
 * replace. Toggling, sliding and a changed stack all end in updateButtons().
 */
#include "game/cashier/Popup_TableCashier.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/kit/ProgressBar.h"
#include "platform/kit/Slider.h"
#include "platform/kit/ToggleButton.h"
#include "platform/motion/Clock.h"
#include "rewards/shop/Popup_Shop.h"
#include "session/ServerConnection.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Colour.h"
#include "style/Theme.h"
#include "ui/controls/FallbackButton.h"

namespace fennimar {

namespace {

constexpr double COUNTDOWN_HEIGHT = 0.04;
constexpr double STAY_SEATED_LEFT = 0.128;
// 0.565 + 0.307 = 0.872, which leaves 0.128 on the right, the same margin as on the left.
constexpr double KEEP_ON_TOP_LEFT = 0.565;
constexpr double CHOICE_WIDTH = 0.307;
constexpr double CHOICE_TITLE_TOP = 0.143;
constexpr double CHOICE_TOGGLE_TOP = 0.221;
constexpr double CHOICE_DESCRIPTION_TOP = 0.319;
constexpr double SEPARATOR_Y = 0.5;
constexpr Point CUSTOM_TITLE_CORNER{0.25, 0.582};
constexpr Point CUSTOM_VALUE_CORNER{0.25, 0.65};
constexpr double CUSTOM_WIDTH = 0.5;
constexpr Point SLIDER_CORNER{0.049, 0.75};
constexpr double SLIDER_WIDTH = 0.902;
constexpr double LIMIT_TOP = 0.943;
constexpr double LIMIT_WIDTH = 1.0 / 3;

constexpr double STEPS_IN_MINIMUM = 20;
constexpr double DISABLED_SLIDER_ALPHA = 0.3;

} // namespace

// Gives the slider's first value: the middle of the range, exact up to 1000 and above that rounded
// down to whole thousands, millions and so on.
double Popup_TableCashier::calculateCustomDefaultValue(double buyinMin, double buyinMax) {
    if (buyinMin == buyinMax) return buyinMin;
    const double middle = std::midpoint(buyinMin, buyinMax);
    if (middle <= 1000) return middle;

    // The unit grows until fewer than 1000 of it fit. For 2,000,000 to 7,500,000 the middle is
    // 4,750,000, the unit becomes 1,000,000 and the result is 4,000,000.
    double unit = 1000;
    while (middle / unit >= 1000) unit *= 1000;
    return std::floor(middle / unit) * unit;
}

// The maximum is capped by the bank: a limit of 10,000 with 6,000 in the bank gives 6,000.
// isBankShort() is called among the initialisers, so the members it reads must be declared before
// _buyinMax.
Popup_TableCashier::Popup_TableCashier(std::optional<int> seat, double bank, double buyinMin, double buyinMax,
                                       double countdownTime)
    : BaseBuyInPopup(seat),
      _bank(bank),
      _buyinMin(buyinMin),
      _buyinMax(isBankShort() ? 0 : std::min(buyinMax, bank)),
      _countdownTime(countdownTime) {
    setTitle(StringData::getString("TABLE_CASHIER_TITLE"));
    setButtons({
        {.label = MoneyUtil::chips(_buyinMin),
         .triggeredHandler = guarded([this] { buyin(_buyinMin); }),
         .name = MIN_BUYIN_BUTTON_NAME},
        {.label = StringData::getString("CONFIRM_CUSTOM"),
         .triggeredHandler = guarded([this] { buyin(_custom->value()); }),
         .name = CUSTOM_BUYIN_BUTTON_NAME},
        {.label = MoneyUtil::chips(_buyinMax),
         .triggeredHandler = guarded([this] { buyin(_buyinMax); }),
         .name = MAX_BUYIN_BUTTON_NAME},
    });
}

void Popup_TableCashier::init() {
    BaseBuyInPopup::init();
    if (_countdownTime > 0) addCountdown();
    _staySeated = addChoice("STAY_SEATED_TITLE", "STAY_SEATED_DESCRIPTION", STAY_SEATED_LEFT);
    _keepOnTop = addChoice("KEEP_ON_TOP_TITLE", "KEEP_ON_TOP_DESCRIPTION", KEEP_ON_TOP_LEFT);
    addSeparator(SEPARATOR_Y);
    addSlider();
    // Called once by hand, since no listener is attached yet, to fill in the amount and set the
    // buttons. It needs both the slider and the toggles.
    onCustomSliderChange();

    listen(*_keepOnTop, ToggleButton::CHANGE, &Popup_TableCashier::onKeepOnTopToggled);
    listen(*_custom, Slider::CHANGE, &Popup_TableCashier::onCustomSliderChange);
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Popup_TableCashier::onReply);
}

// The bar runs from full to empty in _countdownTime, and the popup then closes. An offered seat
// not taken by then is given back on disposal.
void Popup_TableCashier::addCountdown() {
    ProgressBar& bar = *_content->addChild(make<ProgressBar>());
    bar.setBackgroundSkin(make<Quad>(1, 1, Colour::FN_DARK_BLUE));
    bar.setFillSkin(make<Quad>(1, 1, Colour::FN_GOLD));
    bar.setSize(_contentArea.width, COUNTDOWN_HEIGHT * _contentArea.height);
    bar.setValue(1);
    clock()
        .tween(bar, _countdownTime)
        .drive(1, 0, [&bar](double left) { bar.setValue(left); })
        .onComplete(guarded([this] { close(); }));
}

Ref<ToggleButton> Popup_TableCashier::addChoice(std::string_view titleId, std::string_view descriptionId, double left) {
    addLabel(Theme::BLUE_LARGER_BOLD_LABEL, StringData::getString(titleId), {left, CHOICE_TITLE_TOP}, CHOICE_WIDTH);
    addLabel(Theme::WHITE_MEDIUM_BOLD_LABEL, StringData::getString(descriptionId), {left, CHOICE_DESCRIPTION_TOP},
             CHOICE_WIDTH);

    auto toggle = _content->addChild(make<ToggleButton>());
    // Centred under its title: with left at 0.128 the middle is 0.128 + 0.307 / 2 = 0.2815.
    place(*toggle, contentPoint({left + CHOICE_WIDTH / 2, CHOICE_TOGGLE_TOP}), Anchor::TOP);
    return toggle;
}

void Popup_TableCashier::addSlider() {
    addLabel(Theme::BLUE_LARGER_BOLD_LABEL, StringData::getString("CUSTOM_TITLE"), CUSTOM_TITLE_CORNER, CUSTOM_WIDTH);
    _customValue = addLabel(Theme::BLUE_HUGE_BOLD_LABEL, "", CUSTOM_VALUE_CORNER, CUSTOM_WIDTH);
    addLabel(Theme::WHITE_MEDIUM_BOLD_LABEL, StringData::getString("MINIMUM"), {0, LIMIT_TOP}, LIMIT_WIDTH);
    addLabel(Theme::WHITE_MEDIUM_BOLD_LABEL, StringData::getString("MAXIMUM"), {1 - LIMIT_WIDTH, LIMIT_TOP},
             LIMIT_WIDTH);

    _custom = _content->addChild(make<Slider>());
    _custom->setTrackStyleName(Theme::TABLE_CASHIER_SLIDER_TRACK);
    _custom->setPosition(contentPoint(SLIDER_CORNER));
    _custom->setWidth(SLIDER_WIDTH * _contentArea.width);
    _custom->setEnabled(hasChoiceOfAmount());
    _custom->setAlpha(hasChoiceOfAmount() ? 1 : DISABLED_SLIDER_ALPHA);
    // A short bank has a maximum of 0, which makes no range with the minimum, so the slider is
    // left without one.
    if (isBankShort()) return;

    _custom->setRange(_buyinMin, std::max(_buyinMin, _buyinMax));
    // A minimum of 200 gives steps of 10, and one of 50 gives 2.5, rounded up to 3. Rounding up
    // keeps the step whole and above zero for a positive minimum.
    _custom->setStep(std::ceil(_buyinMin / STEPS_IN_MINIMUM));
    _custom->setValue(calculateCustomDefaultValue(_buyinMin, _buyinMax));
}

void Popup_TableCashier::onCustomSliderChange() {
    _customValue->setText(MoneyUtil::chips(_custom->value()));
    updateButtons();
}

void Popup_TableCashier::onKeepOnTopToggled() {
    if (hasChoiceOfAmount()) {
        // Moves to the maximum whether the toggle goes on or off; switching it off just frees the
        // slider again.
        _custom->setValue(_custom->maximum());
        _custom->setEnabled(!_keepOnTop->isSelected());
    }
    updateButtons();
}

void Popup_TableCashier::updateButtons() {
    // The buttons exist from the constructor on, but the slider comes with init(), and a new stack
    // may be reported before that.
    if (!_custom) return;
    // Keeping the stack on top means buying the maximum, so the two other buttons are disabled.
    // The maximum's own button is left alone here.
    const bool mayBuyLess = !_keepOnTop->isSelected();
    _buttons->getButtonByName(MIN_BUYIN_BUTTON_NAME)->setEnabled(mayBuyLess && isWorthBuying(_buyinMin));
    _buttons->getButtonByName(CUSTOM_BUYIN_BUTTON_NAME)->setEnabled(mayBuyLess && isWorthBuying(_custom->value()));
}

void Popup_TableCashier::buyin(double amount) {
    // With a short bank the tap leads to the shop and this popup stays open. The command is
    // fetched now and copied into the callback, which therefore needs nothing from the popup
    // later.
    if (isBankShort()) {
        // Not guarded: the countdown may end while the player is still in the shop.
        PopupManager::Instance().push(make<Popup_Shop>([command = refreshCommand()] { sendToRoom(command); }));
        return;
    }
    sendBuyIn(amount, Json::object({{"rebuy", _staySeated->isSelected() ? 1 : 0},
                                    {"topoff", _keepOnTop->isSelected() ? 1 : 0}}));
}

void Popup_TableCashier::sendBuyIn(double amount, Json choices) {
    choices.set("buyin", amount);
    // The base adds the seat to these choices and sends them, then closes.
    takeSeat(std::move(choices));
}

void Popup_TableCashier::onReply(const Reply& reply) {
    if (reply.name() == "rBIT") close();
}

} // namespace fennimar

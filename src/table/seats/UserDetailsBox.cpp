/*
 * Draws a plate with two layers of text in the same place: name and cash, and over them the action
 * or winner text, which fades in while the others fade out. updateTurnString first brings all four
 * labels to rest, then starts matching tweens, so one flash can interrupt another. The timer bar
 * lies between the background and the texts. After showAsPlayer a single large cash line remains,
 * and calls for action text or a timer start return at once.
 */
#include "table/seats/UserDetailsBox.h"

#include "platform/motion/Clock.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/TimerBar.h"
#include "ui/ViewParts.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

namespace {

/// Fractions of the background picture.
constexpr Size BORDERS{0.0415, 0.1375};

// Fractions of the box's height. The lines are taller than the box's halves: set closer, a name's underscore or
// descender stood on the chips' line and read as a mark over the amount.
constexpr double NAME_CENTRE = 0.27;
constexpr double CASH_CENTRE = 0.73;
constexpr double LINE_HEIGHT = 0.52;
constexpr double ACTION_HEIGHT = 0.75;

constexpr double FLASH_SECONDS = 0.3;
constexpr double FLASH_HOLD_SECONDS = 1;

void rest(Label& label, double alpha) {
    // The tween goes first, as one still running would overwrite the alpha set here on its next
    // step.
    clock().removeTweens(label);
    label.setAlpha(alpha);
}

void flash(Label& label, double alpha) {
    // Takes 0.3 seconds out, holds for 1 and takes 0.3 back, 1.6 in all. It ends at the alpha it
    // began with, so no further call is needed to bring the name and cash back.
    clock().tween(label, FLASH_SECONDS).to(ALPHA, alpha).thereAndBack(FLASH_HOLD_SECONDS);
}

} // namespace

UserDetailsBox::UserDetailsBox(double width, double height) : _size{width, height} {
    // Has to exist before the labels are made, because row reads the width of its texture.
    _bg =
        addChild(nineSlice(Kernel::texture(Resource::GFX_TABLE_PROFILE_USER_DETAILS_BG), Rect::ofSize(_size), BORDERS));
    _timer =
        addChild(make<TimerBar>(Resource::GFX_TABLE_PROFILE_TIMER_BG, Resource::GFX_TABLE_PROFILE_TIMER_FILL, _size));
    _username = addChild(makeOver<FallbackLabel>(row(NAME_CENTRE, LINE_HEIGHT), Theme::USER_DETAILS_BOX_FALLBACK_TEXT));
    _cash = addChild(makeOver(row(CASH_CENTRE, LINE_HEIGHT), Theme::USER_DETAILS_BOX_TEXT));

    const Rect action = row(0.5, ACTION_HEIGHT);
    _turnString = addChild(makeOver(action, Theme::WHITE_TINY_BOLD_LABEL_TIGHT));
    _winString =
        addChild(makeOver(action, Theme::GOLD_TINY_BOLD_LABEL_TIGHT, StringData::getString("PLAYER_DETAILS_WINNER")));
    updateTurnString({});
    stopTimer();
}

Rect UserDetailsBox::row(double centre, double height) const {
    // The border is a share of the background picture's own width, not of the box's: a picture 200
    // wide gives 8.3 on each side, however wide the box is. In a box 100 high, the name's row
    // starts at 27 - 26 = 1 and is 52 high.
    const double border = BORDERS.width * _bg->texture()->width();
    return {border, (centre - height / 2) * _size.height, _size.width - 2 * border, height * _size.height};
}

void UserDetailsBox::showAsPlayer() {
    _isPlayer = true;
    _username->setVisible(false);
    _cash->setStyleName(Theme::WHITE_MEDIUM_BOLD_LABEL_TIGHT);
    // Worked out before the background is replaced, so the side margins come from the ordinary
    // plate's picture.
    stretchOver(*_cash, row(0.5, ACTION_HEIGHT));
    _bg->dispose();
    _bg = addChildAt(
        nineSlice(Kernel::texture(Resource::GFX_TABLE_PROFILE_USER_DETAILS_PLAYER_BG), Rect::ofSize(_size)), 0);
    stopTimer();
}

void UserDetailsBox::updateUsername(const std::string& name) {
    _username->setText(name);
}

void UserDetailsBox::updateCash(double cash) {
    // Stored before the event goes out, because listeners read currentCash in answer to it.
    _currentCash = cash;
    _cash->setText(MoneyUtil::chips(cash));
    dispatch(CASH_SET);
}

void UserDetailsBox::updateTurnString(std::string_view turnString) {
    if (_isPlayer) return;
    rest(*_turnString, 0);
    rest(*_winString, 0);
    rest(*_username, 1);
    rest(*_cash, 1);
    if (turnString.empty()) return;

    // The winner's text has its own gold label, filled in the constructor. Other texts are shown
    // as they come, except that "SMALL BLIND" is shortened.
    if (turnString == "WINNER") {
        flash(*_winString, 1);
    } else {
        _turnString->setText(std::string(turnString == "SMALL BLIND" ? "SM. BLIND" : turnString));
        flash(*_turnString, 1);
    }
    flash(*_username, 0);
    flash(*_cash, 0);
}

void UserDetailsBox::startTimer(double duration, double timeRemaining) {
    if (_isPlayer) return;
    _timer->setVisible(true);
    // A remaining time of 0 counts as given: (20, 5) runs a 20 second bar with 5 left, (20, 0) one
    // with nothing left, and (20) alone a full one.
    _timer->start(duration, timeRemaining >= 0 ? timeRemaining : duration);
}

void UserDetailsBox::stopTimer() {
    _timer->setVisible(false);
    _timer->stop();
}

double UserDetailsBox::timeRemaining() const {
    return _timer->timeRemaining();
}

} // namespace fennimar

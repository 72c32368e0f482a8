/*
 * Runs a badge through a cycle of countdown, claimable and claimed. start takes the time left from
 * the helper, tick counts it down each second and unlocks the button at the end, and claim sends
 * the request and locks it again. The helper's start event begins the next round.
 */
#include "rewards/jackpots/GameZadirIvovu.h"

#include "platform/display/Image.h"
#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "platform/motion/Clock.h"
#include "rewards/jackpots/ZadirIvovuHelper.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "shell/text/TimeUtil.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

GameZadirIvovu::GameZadirIvovu(double width, double height) : LobbyZadirIvovu(width, height) {
    _text->setStyleName(Theme::WHITE_LARGE_BOLD_TIGHT_LABEL);
    showText(*_text, "CLAIM", _textArea);
    // Placed once, by its widest text, so that the digits stand still.
    _timer = addText(*this, Theme::ZADIR_IVOVU_TIMER_LABEL, "88:88", _textArea);
    // Covers the whole badge, so a tap anywhere on it claims.
    _button = addTapArea(*this, {0, 0, width, height});

    listen(*_button, Button::TRIGGERED, &GameZadirIvovu::claim);
    listen(ZadirIvovuHelper::Instance(), ZadirIvovuHelper::ZADIR_IVOVU_START, &GameZadirIvovu::start);
    // Called last, because it uses the timer and button made above. It picks up a countdown that
    // was running before the badge existed.
    start();
}

void GameZadirIvovu::start() {
    showSeconds(ZadirIvovuHelper::Instance().currentTime());
    showPictures(Resource::GFX_ZADIR_IVOVU_FINGERPRINT, Resource::GFX_ZADIR_IVOVU_TITLE);
    setClaimable(false);
    // Ends the former countdown even when the new time is negative and no other takes its place.
    _tick.cancel();
    if (_secondsLeft >= 0) _tick = clock().every(1, guarded(&GameZadirIvovu::tick));
}

void GameZadirIvovu::tick() {
    // From 2 seconds, the first tick shows 1 and returns; the second reaches 0, stops the clock
    // and unlocks the claim.
    showSeconds(_secondsLeft - 1);
    if (_secondsLeft > 0) return;
    _tick.cancel();
    showPictures(Resource::GFX_ZADIR_IVOVU_FINGERPRINT_GREEN, Resource::GFX_ZADIR_IVOVU_TITLE_BLUE);
    setClaimable(true);
}

void GameZadirIvovu::claim() {
    sendToZone("sCL");
    // Locks the button at once, so that a second tap does not send another claim.
    setClaimable(false);
}

void GameZadirIvovu::showSeconds(int seconds) {
    _secondsLeft = seconds;
    _timer->setText(TimeUtil::getTimeCodeStringMMSS(seconds));
}

void GameZadirIvovu::showPictures(std::string_view thumbPrint, std::string_view title) {
    _thumbPrint->setTexture(Kernel::texture(thumbPrint));
    _title->setTexture(Kernel::texture(title));
}

// Timer and "CLAIM" share one area, so exactly one of them is visible, and the button takes taps
// only along with the latter.
void GameZadirIvovu::setClaimable(bool claimable) {
    _timer->setVisible(!claimable);
    _text->setVisible(claimable);
    _button->setTouchable(claimable);
}

} // namespace fennimar

/*
 * Asks the server for the jackpot's round and lets the amount grow by itself once a second from
 * the reply. The constructor listens before it sends the request, so that the answer finds a
 * listener. Each fitting reply replaces the countdown, the growth and both timers. A reply whose
 * time is already up leads to another request.
 */
#include "rewards/jackpots/ProgressiveJackpot.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Image.h"
#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "platform/motion/Clock.h"
#include "session/ServerConnection.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr double ASK_AGAIN_SECONDS = 3;

constexpr Rect CARDS{0.03, 0.2, 0.24, 0.6};
constexpr Rect AMOUNT{0.29, 0.14, 0.68, 0.42};
constexpr Rect CAPTION{0.29, 0.56, 0.68, 0.26};

/// Its times are whole seconds on the server's clock.
struct Round {
    // Values are read by their position, so these indices must match the order in which the server
    // sends them. Dropping the fractions keeps the seconds left whole: an end of 100.9 counts as
    // 100.
    static Round read(const Reply& reply) {
        return {.end = std::trunc(reply.number(2)),
                .now = std::trunc(reply.number(3)),
                .growthPerSecond = reply.number(4),
                .start = std::trunc(reply.number(5)),
                .countdownId = reply.integer(6)};
    }

    double end;
    double now;
    double growthPerSecond;
    double start;
    int countdownId;
};

void requestJackpot() {
    sendToZone("gPJT", Json::object({{"sfid", ServerConnection::Instance().getMyUserId()},
                                     {"countdownID", ProgressiveJackpot::JACKPOT_ID}}));
}

void explain() {
    PopupManager::Instance().push(make<Popup_BasicError>(StringData::getString("PROGRESSIVE_JACKPOT_POPOP_TITLE"),
                                                         StringData::getString("PROGRESSIVE_JACKPOT_POPOP_MESSAGE")));
}

} // namespace

ProgressiveJackpot::ProgressiveJackpot(double width, double height) {
    const Rect area{0, 0, width, height};
    addPicture(*this, Resource::GFX_PROGRESSIVE_JACKPOT_CARDS, partOf(area, CARDS), Anchor::RIGHT);
    _amountArea = partOf(area, AMOUNT);
    _amountLabel = addChild(make<Label>(Theme::GOLD_LARGE_BOLD_LABEL));
    addText(*this, Theme::GOLD_SMALL_TYPEWRITER_LABEL, StringData::getString("PROGRESSIVE_JACKPOT"),
            partOf(area, CAPTION));

    listen(*addTapArea(*this, area), Button::TRIGGERED, explain);
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &ProgressiveJackpot::onReply);
    requestJackpot();
}

void ProgressiveJackpot::onReply(const Reply& reply) {
    // Every extension response arrives here, so those of other names or countdowns are dropped
    // before any state changes.
    if (reply.name() != "rPJT") return;
    const Round round = Round::read(reply);
    if (round.countdownId != JACKPOT_ID) return;

    // The old timers must stop first: the early return below starts no new tick, and an old one
    // would go on changing the amount.
    _tick.cancel();
    _nextRequest.cancel();
    _secondsLeft = round.end - round.now;
    _growth = round.growthPerSecond;
    // Below zero the amount is 0 at once. At exactly zero the final amount still shows for a
    // second, until the first tick clears it.
    if (_secondsLeft <= 0) _nextRequest = clock().after(ASK_AGAIN_SECONDS, guarded(requestJackpot));
    if (_secondsLeft < 0) return showAmount(0);
    // Started at 100, with the clock at 160 and a growth of 0.5, the pot is 60 * 0.5 = 30. A start
    // that lies ahead gives 0, not a negative amount.
    showAmount(std::max(0.0, round.now - round.start) * _growth);
    _tick = clock().every(1, guarded(&ProgressiveJackpot::tick));
}

void ProgressiveJackpot::tick() {
    // With 3 seconds left, two ticks add the growth and the third shows 0.
    if (--_secondsLeft > 0) return showAmount(_amount + _growth);
    _tick.cancel();
    showAmount(0);
}

void ProgressiveJackpot::showAmount(double amount) {
    // Kept in full, so that the next tick adds to the exact amount and not to the shortened text.
    _amount = amount;
    showText(*_amountLabel, "$" + MoneyUtil::getShortenedCashString(amount, {.fixedDecimalPlaces = true}), _amountArea);
}

} // namespace fennimar

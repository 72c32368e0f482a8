#include "table/panel/HandWinner.h"

#include "platform/motion/Clock.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

namespace {

// The gold pot name stands taller than a quarter of the panel: with the lines a quarter apart it touches the last
// line on a phone, so the name and the pot name sit higher and the last line lower.
constexpr Rect WINNER_NAME{0, 0.08, 1, 0.25};
constexpr Rect POT_NAME{0, 0.33, 1, 0.3};
constexpr Rect WINNING_HAND{0, 0.67, 0.5, 0.25};
constexpr Rect WIN_AMOUNT{0.5, 0.67, 0.5, 0.25};

constexpr double SLIDE_SECONDS = 0.5;
constexpr double LAST_LINE_DELAY = 0.2;

Tween& slideIn(Label& label, const std::string& text, Property<DisplayObject> axis, double from, double to) {
    clock().removeTweens(label);
    label.setText(text);
    label.setAlpha(0);
    (label.*axis.set)(from);
    return clock().tween(label, SLIDE_SECONDS).to(axis, to).to(ALPHA, 1);
}

} // namespace

HandWinner::HandWinner(Size size) : BasePlayerPanelState(size) {
    _winnerName = addChild(makeOver<FallbackLabel>(part(WINNER_NAME), Theme::WHITE_TINY_BOLD_TIGHT_FALLBACK_LABEL));
    _potName = addChild(makeOver(part(POT_NAME), Theme::HAND_WINNER_POT_LABEL));
    // A hand told with its kicker is longer than its half: wrapped, its second line would fall outside the clip.
    _winningHand = addChild(makeOver(part(WINNING_HAND), Theme::PLAYER_PANEL_LINE_LABEL));
    _winAmount = addChild(makeOver(part(WIN_AMOUNT), Theme::PLAYER_PANEL_LINE_LABEL));
    clip(*this, area());
}

void HandWinner::setHandWinnerDetails(const HandWinnerDetails& details) {
    slideIn(*_winnerName, details.winnerName, X, -area().width, 0);
    slideIn(*_potName, details.potName, X, area().width, 0);

    const std::string hand =
        details.winningHand.empty() ? StringData::getString("HAND_WINNER_WINNER") : details.winningHand;
    const double lastLine = part(WINNING_HAND).y;
    slideIn(*_winningHand, hand, Y, area().height, lastLine).delay(LAST_LINE_DELAY);
    slideIn(*_winAmount, details.winAmount, Y, area().height, lastLine).delay(LAST_LINE_DELAY);
}

} // namespace fennimar

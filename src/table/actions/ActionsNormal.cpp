/*
 * Turns one bet request at a time into a row of buttons, a running timer and a warning beep. The
 * buttons read the stored request when tapped, so updateValues has to come before any tap.
 * Decisions pass through bid or fold, which stop the clock and close the raise popup before the
 * event goes out. If the time runs out, a timeout message with the request's id bubbles instead.
 */
#include "table/actions/ActionsNormal.h"

#include <algorithm>

#include "platform/motion/Clock.h"
#include "shell/SoundManager.h"
#include "shell/popups/PopupManager.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/TimerBar.h"
#include "table/actions/Popup_TableActionRaise.h"
#include "table/panel/PlayerPanel.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr double ROW_HEIGHT = 0.7;
constexpr Rect TIMER{0.025, 0.85, 0.95, 0.1};

} // namespace

ActionsNormal::ActionsNormal(Size size) : BaseActions(size, ROW_HEIGHT) {
    addButtons();
    addTimer();
}

void ActionsNormal::addButtons() {
    using namespace Resource;
    const auto button = [this](const char* label, std::string_view picture, auto onTap) {
        // The picture decides the text style: yellow takes black text.
        const bool isYellow = picture == GFX_TABLE_ACTION_BUTTONS_NORMAL_YELLOW;
        auto made =
            make<Button>(isYellow ? Theme::TABLE_ACTIONS_BUTTON_BLACK_TEXT : Theme::TABLE_ACTIONS_BUTTON, label);
        dress(*made, picture);
        listen(*made, Button::TRIGGERED, onTap);
        return made;
    };
    _pot = button("Pot", GFX_TABLE_ACTION_BUTTONS_NORMAL_YELLOW,
                  [this] { bid(std::min(_request.potLevel, _request.maxBet), "raise", "pot_button"); });
    _allIn = button("All In", GFX_TABLE_ACTION_BUTTONS_NORMAL_YELLOW, &ActionsNormal::goAllIn);
    _check = button("Check", GFX_TABLE_ACTION_BUTTONS_NORMAL_GREEN, [this] { bid(0, "check"); });
    _call = button("Call", GFX_TABLE_ACTION_BUTTONS_NORMAL_GREEN, [this] { bid(_request.toCall, "call"); });
    _fold = button("Fold", GFX_TABLE_ACTION_BUTTONS_NORMAL_RED, &ActionsNormal::fold);
    _raise = button("Raise", GFX_TABLE_ACTION_BUTTONS_NORMAL_BLUE, &ActionsNormal::onRaise);
}

void ActionsNormal::addTimer() {
    const Rect room = part(TIMER);
    // The bar is never taller than its background texture, and any height left over is split by
    // centring it.
    const double height = std::min(room.height, Kernel::texture(Resource::GFX_PLAYER_PANEL_TIMER_BAR_BG)->height());
    _timer = addChild(make<TimerBar>(Resource::GFX_PLAYER_PANEL_TIMER_BAR_BG, Resource::GFX_PLAYER_PANEL_TIMER_BAR_FILL,
                                     Size{room.width, height}));
    centreIn(*_timer, room);
    listen(*_timer, TimerBar::RAN_OUT, [this] {
        bubble(PlayerPanel::SEND_TIMEOUT_MESSAGE, Json::object({{"id", _request.bidId}}));
    });
}

void ActionsNormal::updateValues(const BetRequest& request) {
    _request = request;
    if (request.tableMode == TableMode::ALL_IN_OR_FOLD) {
        offer({{*_allIn, request.maxBet >= request.toCall}, {*_fold, true}});
    } else {
        // A raise must exceed the call. With 50 to call and a maximum of 50, only Call and Fold
        // are offered.
        const bool canRaise = request.maxBet > request.toCall;
        _call->setLabel(callLabel(request.toCall));
        // A pot below the least raise is no legal amount: 30 is not offered when minRaise is 40.
        offer({{*_pot, canRaise && request.potLevel > 0 && request.potLevel >= request.minRaise},
               {*_check, request.toCall <= 0},
               {*_call, request.toCall > 0},
               {*_fold, true},
               {*_raise, canRaise}});
    }

    // Ends the previous request's countdown and beep before new ones are set.
    stop();
    _timer->start(request.timerDuration, request.timerDuration);
    // A turn of 20 seconds beeps after 15. One shorter than the warning time would give a negative
    // delay, so it beeps at once.
    _warning = clock().after(std::max(0.0, request.timerDuration - TIMER_WARNING_SECS),
                             guarded([] { SoundManager::Instance().playSound(Resource::SFX_BEEP); }));
}

void ActionsNormal::stop() {
    _timer->stop();
    _warning.cancel();
}

void ActionsNormal::closeRaisePopup() {
    // The reference is weak, so it is empty when no popup is open and this does nothing.
    if (_raiseActionPopup) PopupManager::Instance().pop(_raiseActionPopup);
}

void ActionsNormal::bid(double amount, std::string_view type, std::string_view action) {
    stop();
    closeRaisePopup();
    sendBid(_request.bidId, amount, type, action);
}

void ActionsNormal::fold() {
    stop();
    closeRaisePopup();
    sendFold(_request.bidId, {});
}

// Serves both the All In button on the row and the one in the raise popup.
void ActionsNormal::goAllIn() {
    bid(_request.maxBet, "raise", "allin_button");
}

void ActionsNormal::onRaise() {
    if (_raiseActionPopup) return bid(_raiseActionPopup->getRaiseValue(), "raise");

    const RaiseBarData limits{.min = _request.minRaise, .max = _request.maxBet, .snapTo = _request.blindSmall};
    // The popup is laid out on the stage, so the button's position within the row has to be
    // converted.
    const double left = _raise->parent()->localToGlobal(_raise->position()).x;
    const auto popup = make<Popup_TableActionRaise>(limits, _raise->width(), left, guarded(&ActionsNormal::goAllIn));
    // Only a weak reference is kept, by which the next tap tells whether the panel is still open.
    _raiseActionPopup = popup.get();
    PopupManager::Instance().push(popup);
}

} // namespace fennimar

/*
 * Keeps one group of radio buttons, so that at most one answer is chosen ahead, and turns it into
 * a bid or a fold when checkAutoAction is called. updateValues decides which toggles stand on the
 * row and stores the amount to call, by which checkAutoAction later tells a call from a check.
 */
#include "table/actions/ActionsAuto.h"

#include "platform/kit/Radio.h"
#include "platform/kit/ToggleGroup.h"
#include "shell/Kernel.h"
#include "style/Resource.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

constexpr double ROW_HEIGHT = 0.75;

} // namespace

ActionsAuto::ActionsAuto(Size size) : BaseActions(size, ROW_HEIGHT), _choice(make<ToggleGroup>()) {
    using namespace Resource;
    const auto green = [this](const char* label) {
        return addToggle(label, Theme::TABLE_ACTIONS_RADIO, GFX_TABLE_ACTION_BUTTONS_AUTO_GREEN,
                         GFX_TABLE_ACTION_BUTTONS_AUTO_GREEN_SELECTED);
    };
    const auto red = [this](const char* label) {
        return addToggle(label, Theme::TABLE_ACTIONS_RADIO, GFX_TABLE_ACTION_BUTTONS_AUTO_RED,
                         GFX_TABLE_ACTION_BUTTONS_AUTO_RED_SELECTED);
    };
    _allIn = addToggle("All In", Theme::TABLE_ACTIONS_RADIO_BLACK_TEXT, GFX_TABLE_ACTION_BUTTONS_AUTO_BLUE,
                       GFX_TABLE_ACTION_BUTTONS_AUTO_BLUE_SELECTED);
    _call = green("Call");
    _check = green("Check");
    _callAny = green("Call\nAny");
    _fold = red("Fold");
    _checkFold = red("Check /\nFold");
}

Ref<Radio> ActionsAuto::addToggle(const std::string& label, std::string_view style, std::string_view picture,
                                  std::string_view selectedPicture) {
    auto toggle = make<Radio>(style, label);
    dress(*toggle, picture);
    toggle->setSkin(Kernel::image(selectedPicture), ControlState::SELECTED);
    _choice->add(*toggle);
    return toggle;
}

void ActionsAuto::clearToggles() {
    _choice->setSelectedIndex(-1);
    // UNKNOWN is below zero, so the next real amount differs from it and updateValues does not
    // take it for a repeat.
    _currentToCall = UNKNOWN;
}

void ActionsAuto::updateValues(double toCall, TableMode tableMode) {
    // Stores the new amount and compares the old one in a single step. With 50 stored, another 50
    // returns here and leaves row and choice alone, while 100 goes on.
    if (std::exchange(_currentToCall, toCall) == toCall) return;
    // A Call chosen at 50 must not turn into a call of 100.
    _call->setSelected(false);
    _check->setSelected(false);
    if (tableMode == TableMode::ALL_IN_OR_FOLD) return offer({{*_allIn, true}, {*_fold, true}});

    _call->setLabel(callLabel(toCall));
    offer({{*_call, toCall > 0}, {*_check, toCall <= 0}, {*_callAny, true}, {*_fold, true}, {*_checkFold, true}});
}

// False means that nothing was chosen and nothing sent, so the request is still open.
bool ActionsAuto::checkAutoAction(int bidId, double maxBet) {
    if (_allIn->isSelected()) {
        sendBid(bidId, maxBet, "raise", "auto_allin");
    } else if (_call->isSelected() || _check->isSelected()) {
        callOrCheck(bidId, "auto_call");
    } else if (_callAny->isSelected()) {
        callOrCheck(bidId, "auto_call_any");
    } else if (_fold->isSelected()) {
        // Plain Fold gives up the hand even when checking would cost nothing.
        sendFold(bidId, "auto_fold");
    } else if (_checkFold->isSelected() && _currentToCall > 0) {
        sendFold(bidId, "auto_check_fold");
    } else if (_checkFold->isSelected()) {
        sendBid(bidId, 0, "check", "auto_check_fold");
    } else {
        return false;
    }
    clearToggles();
    return true;
}

// With nothing to call this sends a check, and the action is then "auto_check" whichever toggle
// was chosen.
void ActionsAuto::callOrCheck(int bidId, std::string_view callAction) {
    if (_currentToCall > 0) return sendBid(bidId, _currentToCall, "call", callAction);
    sendBid(bidId, 0, "check", "auto_check");
}

} // namespace fennimar
